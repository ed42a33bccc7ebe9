#pragma once

/// Tells whether a record's SELECT has failed since the watch was made. A failed one reads like an empty table, which
/// must not pass for the truth on a printed page. Having no database at all is no failure.
class CReadWatch {
public:
    bool Failed() const { return Failures() != failuresBefore_; }

    /// What a document or page says in place of data that could not be read.
    static constexpr char Message[] = "Die Daten konnten nicht gelesen werden.";

    /// For the record base, and for documents that cannot do without a database.
    static void NoteFailure() { ++Failures(); }

private:
    static unsigned& Failures();

    unsigned failuresBefore_ = Failures();
};
