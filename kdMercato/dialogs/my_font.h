#pragma once

#include <QFont>

class QWidget;

/// A font that keeps a window in step with it. It starts as Arial with lines of 14 pixels.
class CMyFont {
public:
    CMyFont();

    /// The window that `Set` passes the font on to.
    void Assign(QWidget* window) { window_ = window; }
    const QFont* Font() const { return &font_; }
    /// The lines become `size` + 6 pixels high.
    void Set(const char* face, int size, int weight);

private:
    QFont font_;
    QWidget* window_ = nullptr;
};
