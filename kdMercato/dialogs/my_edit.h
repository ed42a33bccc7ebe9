#pragma once

#include <QPlainTextEdit>
#include <utility>

#include "kdMercato/dialogs/my_font.h"

/// A text box that can grow and shrink with its number of lines.
class CMyEdit : public QPlainTextEdit {
public:
    CMyFont Font;

    CMyEdit();

    /// Returns the previous setting.
    bool SetAutoHeight(bool on) { return std::exchange(autoHeight_, on); }
    /// Happens by itself after each key; does nothing while the automatic height is off.
    void AdjustHeight();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool autoHeight_ = false;
};
