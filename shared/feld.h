#pragma once

#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

class CBinData;
class CDatum;
class CDatumZeit;
class CMoney;
class CNumber;
class CString;
class CZeit;

/// One column of a table, bound to the member of a record that holds its value.
class CFeld {
public:
    /// The kind of the bound member.
    enum Type : char {
        Date = 'D',      ///< CDatum
        Text = 'S',      ///< std::string
        DateTime = 'T',  ///< CDatumZeit
        Time = 'Z',      ///< CZeit
        Binary = 'b',    ///< CBinData
        Double = 'd',    ///< double
        Int = 'i',       ///< int, a 32-bit enum, or an unsigned ID
        Money = 'm',     ///< CMoney
        Number = 'n',    ///< CNumber
        UiText = 's',    ///< CString
        Unsigned = 'u',  ///< unsigned
    };

    std::string name;
    unsigned preset = 1000;
    void* member = nullptr;
    char type = UiText;
    unsigned width = 0;     ///< Characters of a text (0: unbounded), or digits before the comma.
    unsigned decimals = 0;  ///< Decimal places; for an indexed text, the length of the index prefix.
    int index = 0;
    /// For a value that is stored whole or not at all (`CFeldListe::StoreWhole`): the name a clerk knows it by.
    const char* label = nullptr;

    /// Assigns text as a user types it (German dates and amounts) to the bound member and returns `text`.
    const char* operator=(const char* text);

    bool IsKey() const { return name == "ID"; }

    /// The member of a column of type `Int`.
    int GetInt() const;
    void SetInt(int value) const;
    /// The member of any other column.
    template <class Member>
    Member& As() const {
        return *static_cast<Member*>(member);
    }
};

/// A named index over several columns of a table, in their order.
struct CIndex {
    std::string name;
    std::vector<std::string> columns;
    int unique = 0;
};

/// For the last argument of `CFeldListe::Add`.
inline constexpr int Indexed = 1;

/// The columns of a table in their order.
class CFeldListe : public std::vector<CFeld> {
public:
    void Add(const char* name, void* member, char type, unsigned width, unsigned decimals, int index);

    /// Takes the type code from the member's type: `Add("Betrag", Betrag, 12, 2)`, `Add("IDAdr", IDAdr, 10, 0,
    /// Indexed)`.
    template <class Member>
    void Add(const char* name, Member& member, unsigned width = 0, unsigned decimals = 0, int index = 0) {
        Add(name, &member, TypeOf<Member>(), width, decimals, index);
    }

    /// Declares an index over these columns, beside the one-column indexes of `Add`, for a query that filters on all
    /// of them: the server would otherwise intersect the one-column indexes and read every row of the commonest value.
    void AddIndex(const char* name, std::vector<std::string> columns);
    /// The indexes of `AddIndex`, in their order.
    const std::vector<CIndex>& Indexes() const { return indexes_; }
    /// Stores the values of these columns, given with the names a clerk knows them by, whole or not at all: a text
    /// longer than its column, or an amount with more decimals than it holds, refuses the record's write with a
    /// message that begins with `refused` ("Die Adresse wurde nicht gespeichert"). Other texts are cut to their
    /// columns, and other amounts rounded to theirs. A later call for the same list replaces `refused`.
    void StoreWhole(const char* refused, std::initializer_list<std::pair<const char*, const char*>> labels);
    /// The beginning of the message of `StoreWhole`.
    const char* Refused() const { return refused_; }
    /// Forgets the columns and the indexes.
    void clear() {
        std::vector<CFeld>::clear();
        indexes_.clear();
        refused_ = "";
    }

    /// Appends the values of the bound members as bytes, so that two such texts are equal only when the values are.
    void AppendValues(std::string& bytes) const;

    /// The value of the first column named "ID"; 0 without one.
    unsigned GetID() const;
    void SetID(unsigned id);

private:
    std::vector<CIndex> indexes_;
    const char* refused_ = "";

    template <class Member>
    static constexpr CFeld::Type TypeOf() {
        if constexpr (std::is_same_v<Member, std::string>) return CFeld::Text;
        if constexpr (std::is_same_v<Member, CMoney>) return CFeld::Money;
        if constexpr (std::is_same_v<Member, CDatum>) return CFeld::Date;
        if constexpr (std::is_same_v<Member, CZeit>) return CFeld::Time;
        if constexpr (std::is_same_v<Member, CDatumZeit>) return CFeld::DateTime;
        if constexpr (std::is_same_v<Member, CNumber>) return CFeld::Number;
        if constexpr (std::is_same_v<Member, CBinData>) return CFeld::Binary;
        if constexpr (std::is_same_v<Member, CString>) return CFeld::UiText;
        if constexpr (std::is_same_v<Member, double>) return CFeld::Double;
        if constexpr (std::is_integral_v<Member> || std::is_enum_v<Member>) {
            static_assert(sizeof(Member) == sizeof(int), "an integer column needs a 32-bit member");
            return CFeld::Int;
        }
    }
};
