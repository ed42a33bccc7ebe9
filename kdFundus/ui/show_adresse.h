#pragma once

#include <QLabel>

/// An address as it would stand on a letter.
class CShowAdresse : public QLabel {
public:
    CShowAdresse();

    /// Empty for 0 and for an address that is gone.
    void Show(unsigned idAdr);
};
