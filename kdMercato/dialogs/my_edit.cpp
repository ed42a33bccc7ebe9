/*
 * Fits the height of a text box to its wrapped lines, after each key or on request.
 */
#include "kdMercato/dialogs/my_edit.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>

CMyEdit::CMyEdit() {
    Font.Assign(this);
    setFont(*Font.Font());
    setTabChangesFocus(true);
}

void CMyEdit::AdjustHeight() {
    if (!autoHeight_) return;
    int lines = 0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        // Asking for its rectangle makes a paragraph wrap its lines.
        document()->documentLayout()->blockBoundingRect(block);
        lines += std::max(block.lineCount(), 1);
    }
    constexpr int padding = 10;
    // With 3 lines of 14 pixels and a frame 1 pixel wide, the height is 42 + 10 + 2 = 54.
    setFixedHeight(QFontMetrics(*Font.Font()).height() * lines + padding + 2 * frameWidth());
}

void CMyEdit::keyPressEvent(QKeyEvent* event) {
    // The key must take effect first, so that the new text is measured.
    QPlainTextEdit::keyPressEvent(event);
    AdjustHeight();
}
