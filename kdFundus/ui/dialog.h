#pragma once

#include <QDialog>
#include <map>
#include <string>
#include <string_view>

/// The IDs of the two closing buttons, and the results of `CDialog::DoModal`.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

/// Base of all modal dialogs. A dialog owns its controls as members and attaches them under their IDs; the host's
/// template of the dialog's number arranges them.
///
/// Cancel reverts every record written while the dialog was open. Enter moves on to the next control.
class CDialog : public QDialog {
public:
    explicit CDialog(int templateID, QWidget* parent = nullptr);

    /// Runs the dialog and returns `IDOK` or `IDCANCEL`. Without its template it says so and returns `IDCANCEL`.
    int DoModal();
    /// True from the end of `OnInitDialog` until the dialog begins to close.
    bool IsOpen() const { return open_; }
    int TemplateID() const { return templateID_; }

    /// Makes `control` known under `id`. It joins the window when the template puts it into a layout.
    void Attach(int id, QWidget& control);
    /// Null for an unknown ID; the three calls after it then do nothing.
    QWidget* GetDlgItem(int id) const;
    /// Sets the text of a label, a button or a plain input line.
    void SetDlgItemText(int id, std::string_view text);
    void ShowDlgItem(int id, bool show);
    void EnableDlgItem(int id, bool enable);
    void SetWindowText(std::string_view title);

    /// For templates: the row with the buttons `IDOK` and `IDCANCEL`.
    QWidget* CreateButtons();

    void accept() final { OnOK(); }
    void reject() final { OnCancel(); }

protected:
    /// Attaches the controls and connects their handlers. Called once, before the template.
    virtual void DoDataExchange() {}
    /// Applies the host's template; false when it has none. A dialog with a fixed face builds it here instead.
    virtual bool CreateLayout();
    /// Fills the controls, each time the dialog is about to appear.
    virtual void OnInitDialog() {}
    virtual void OnOK();
    virtual void OnCancel();

    const std::map<int, QWidget*>& Items() const { return items_; }

    void keyPressEvent(QKeyEvent* event) override;

private:
    bool Create();

    int templateID_;
    std::map<int, QWidget*> items_;
    bool created_ = false;
    bool open_ = false;
};

/// The dialog that `control` stands in; null outside of one.
CDialog* GetDialog(const QWidget* control);
/// The template number of that dialog; 0 outside of one.
int GetDlgID(const QWidget* control);
/// The ID under which `control` is attached; 0 when it is not.
int GetDlgCtrlID(const QWidget* control);

/// Tells the user that there is something to save: OK reads "Speichern" and Cancel is enabled.
void OfferToSave(CDialog& dialog);
/// Reverts the writes of the innermost undo scope, and tells the user when that fails.
void RevertChanges();
/// A message box with an OK button.
void Notify(const std::string& text);
