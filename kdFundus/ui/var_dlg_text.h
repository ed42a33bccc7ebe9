#pragma once

#include <QLabel>
#include <string>
#include <string_view>

/// A caption that each installation words for itself; it is kept as a system setting.
class CVarDlgText : public QLabel {
public:
    /// Shows the text under `key`; while there is none, the template's stays. With the mode "RightClick" a right
    /// click lets the user change it.
    void Init(std::string key, std::string_view mode);
    std::string GetText() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void Rename();

    std::string key_;
    std::string templateText_;
    bool rightClick_ = false;
};
