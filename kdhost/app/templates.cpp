/*
 * Builds the faces of the trade dialogs: for each one a function arranges the dialog's controls in
 * Qt layouts and gives them their captions. `AddTemplates` enters these functions in the resources
 * under the number of their dialog. The functions work through `Face`, which fetches a control by
 * its number and wraps the recurring layout steps. What a control contains and how it reacts is
 * left to the dialog class, which knows it by the same number. Widgets and layouts are created
 * without a parent and pass to Qt's ownership once they are placed.
 */
#include "kdhost/app/templates.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QTreeView>

#include "kdFundus/text.h"
#include "kdFundus/ui/dialog.h"
#include "kdFundus/ui/qt_text.h"
#include "kdFundus/ui/resources.h"
#include "kdhost/resource.h"

namespace {

/// The building blocks of a template. The tab key visits the controls in the order in which they are placed.
class Face {
public:
    // Constructing the layout with the dialog as parent makes it the dialog's own layout, so there
    // can be one `Face` for each dialog, and the layout is deleted with it.
    Face(CDialog& dialog, const char* title) : dialog_(dialog), page_(new QVBoxLayout(&dialog)) {
        dialog.SetWindowText(title);
    }

    QVBoxLayout* Page() const { return page_; }
    // The helpers below use the result without testing it for null, so the number must belong to a
    // control of this dialog.
    QWidget* operator[](int id) const { return dialog_.GetDlgItem(id); }

    QWidget* Captioned(int id, const std::string& caption) const {
        dialog_.SetDlgItemText(id, caption);
        return (*this)[id];
    }
    QWidget* Narrow(int id, int width) const {
        (*this)[id]->setFixedWidth(width);
        return (*this)[id];
    }
    /// At least this wide, and wider when there is room.
    QWidget* Wide(int id, int minimumWidth) const {
        (*this)[id]->setMinimumWidth(minimumWidth);
        return (*this)[id];
    }
    /// A button in the shape of a caption.
    QWidget* Action(int id, const char* caption) const {
        QWidget* button = Captioned(id, caption);
        QFont font = button->font();
        font.setPixelSize(15);
        font.setBold(true);
        button->setFont(font);
        return button;
    }
    // The label has no parent yet; the layout that it is added to hands it over to the dialog.
    static QLabel* Label(const char* text) { return new QLabel(ToQt(text)); }

    /// Controls side by side; a null pointer is the gap that takes up the spare width.
    static QHBoxLayout* Row(std::initializer_list<QWidget*> controls) {
        auto* row = new QHBoxLayout;
        // A null pointer becomes a stretch: `{a, nullptr, b}` puts `a` at the left edge and `b` at
        // the right one. The row itself has no parent, so the caller must add it to another
        // layout.
        for (QWidget* control : controls) control ? row->addWidget(control) : row->addStretch();
        return row;
    }
    template <class Layout>
    static Layout* Group(QBoxLayout* in, const char* title, int stretch = 0) {
        auto* box = new QGroupBox(ToQt(title));
        in->addWidget(box, stretch);
        // The new layout belongs to the box and not to `in`, which holds just the box. With a
        // stretch of 0 the box leaves spare height to neighbours that have a higher one.
        return new Layout(box);
    }
    template <class Layout>
    static Layout* Nested(QBoxLayout* in, int stretch = 0) {
        auto* layout = new Layout;
        // Adding the layout makes it a child of `in`; until then nothing would delete it.
        in->addLayout(layout, stretch);
        return layout;
    }

    // Call this last: the buttons are appended to the page and would otherwise stand above what is
    // added later.
    void Finish(int width, int height) const {
        page_->addWidget(dialog_.CreateButtons());
        dialog_.resize(width, height);
    }

private:
    CDialog& dialog_;
    QVBoxLayout* page_;
};

constexpr int amountWidth = 100;

void PreislisteDrucken(CDialog& dialog) {
    namespace id = res::drucken;
    const Face face(dialog, "Preisliste drucken");
    auto* form = Face::Nested<QFormLayout>(face.Page());
    form->addRow(Face::Label("Titel"), face[id::Titel]);
    // The control that switches or names the date stands in the caption column itself, in place of
    // a label.
    form->addRow(face.Captioned(id::Untertitel, "Gültig ab"), face.Narrow(id::Datum, amountWidth));
    form->addRow(Face::Label("Hersteller (leer: alle)"), face[id::Hersteller]);
    form->addRow(Face::Label("Ansehen / drucken"), face[id::Drucken]);
    // Takes up the spare height, so that the rows stay together at the top when the dialog grows.
    face.Page()->addStretch();
    face.Finish(440, 180);
}

void ArtikelStamm(const Face& face, QFormLayout* form) {
    namespace id = res::artikel;
    form->addRow(Face::Label("Referenz"), face.Narrow(id::Referenz, 180));
    form->addRow(Face::Label("Bezeichnung"), face[id::Bezeichnung]);
    form->addRow(Face::Label("Text"), face[id::Text]);
    form->addRow(Face::Label("Hersteller"),
                 Face::Row({face[id::HerstellerName], nullptr, face.Action(id::Hersteller, "Hersteller...")}));
    form->addRow(Face::Label("Mengeneinheit"),
                 Face::Row({face.Narrow(id::Einheit, amountWidth), nullptr, face.Captioned(id::MengeText, "Menge"),
                            face.Narrow(id::Menge, 70), face[id::MengeSpin]}));
    form->addRow(Face::Label("Erlöskonto"), Face::Row({face.Narrow(id::Erloeskonto, amountWidth), nullptr,
                                                       face.Captioned(id::Service, "Serviceartikel")}));
    form->addRow(face.Captioned(id::SeriennummerText, "Gehäusenummer"), face[id::Seriennummer]);
}

void ArtikelPreise(const Face& face, QFormLayout* form) {
    namespace id = res::artikel;
    // The captions of these two rows are controls and not fixed labels, because
    // `CArtikelEditDlg::ShowEinkauf` writes the currency and the factor into them.
    form->addRow(face[id::EkFremdText], face.Narrow(id::EkFremd, amountWidth));
    form->addRow(face[id::EinstandspreisText], face.Narrow(id::Einstandspreis, amountWidth));
    form->addRow(Face::Label("Einzelpreis in € (Marge)"),
                 Face::Row({face.Narrow(id::Einzelpreis, amountWidth), face[id::Marge]}));
    form->addRow(Face::Label("Ev-Preis in € (Marge)"),
                 Face::Row({face.Narrow(id::EvPreis, amountWidth), face[id::MargeEv]}));
}

void ArtikelMerkmale(const Face& face, QGridLayout* grid) {
    namespace id = res::artikel;
    // The number of the feature is also its grid row, so row 0 stays empty. A feature before
    // `ErsterZusatz` has no extra field and its control spans columns 1 and 2; from there on the
    // control keeps to column 1 and the extra takes column 2.
    for (int n = 1; n <= id::Merkmale; ++n) {
        const bool zusatz = n >= id::ErsterZusatz;
        grid->addWidget(face.Captioned(id::MerkmalText(n), Format("Merkmal %d", n)), n, 0);
        grid->addWidget(face[id::Merkmal(n)], n, 1, 1, zusatz ? 1 : 2);
        if (!zusatz) continue;
        // A line edit would let the combo box beside it take all the room of a small dialog.
        grid->addWidget(face.Wide(id::MerkmalZusatz(n), amountWidth), n, 2);
        face[id::MerkmalZusatz(n)]->setToolTip(ToQt("Zusatz"));
    }
    // Equal stretches share the spare width evenly between value and extra; the captions in column
    // 0 get none of it.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
}

void ArtikelEigenschaften(const Face& face, QGridLayout* grid) {
    namespace id = res::artikel;
    grid->addWidget(Face::Label("Des Artikels"), 0, 0);
    grid->addWidget(Face::Label("Zur Auswahl (Doppelklick)"), 0, 1);
    // Spans rows 1 to 3 and so stands as high as the choice, the input line and the two buttons
    // beside it together.
    grid->addWidget(face[id::Eigenschaften], 1, 0, 3, 1);
    grid->addWidget(face[id::Auswahl], 1, 1);
    grid->addWidget(face[id::Eigenschaft], 2, 1);
    grid->addLayout(
        Face::Row({face.Action(id::NeueAuswahl, "Neu"), nullptr, face.Action(id::AuswahlLoeschen, "Löschen")}), 3, 1);
    for (const int list : {id::Eigenschaften, id::Auswahl}) {
        // The cast is not checked at run time: both numbers must be attached to tree views.
        auto* view = static_cast<QTreeView*>(face[list]);
        view->setHeaderHidden(true);
        view->header()->setStretchLastSection(true);
    }
}

void ArtikelBearbeiten(CDialog& dialog) {
    const Face face(dialog, "Artikel bearbeiten");
    auto* columns = Face::Nested<QHBoxLayout>(face.Page(), 1);
    auto* left = Face::Nested<QVBoxLayout>(columns, 1);
    auto* right = Face::Nested<QVBoxLayout>(columns, 1);
    // The order of these calls is also the tab order: first the left column, then the right. The
    // first group on the left and the last on the right have stretch 1 and take the spare height,
    // while the prices and features keep their natural size.
    ArtikelStamm(face, Face::Group<QFormLayout>(left, "Artikel", 1));
    ArtikelPreise(face, Face::Group<QFormLayout>(left, "Preise"));
    ArtikelMerkmale(face, Face::Group<QGridLayout>(right, "Merkmale und Zusätze"));
    ArtikelEigenschaften(face, Face::Group<QGridLayout>(right, "Eigenschaften", 1));
    face.Finish(880, 520);
}

void Artikelliste(CDialog& dialog) {
    namespace id = res::artikelliste;
    const Face face(dialog, "Artikelliste");
    // This caption is not a member of the dialog class, so it is made here. It must be attached
    // before the row below asks for it by number.
    dialog.Attach(id::SucheText, *Face::Label("Referenz suchen"));
    face.Page()->addWidget(face[id::Hinweis]);
    face.Page()->addLayout(Face::Row({face[id::SucheText], face.Narrow(id::Suche, 180), nullptr, face[id::Drucken]}));
    face.Page()->addWidget(face[id::Liste], 1);
    // The closing buttons share the row with the actions, which is why this face sizes the dialog
    // itself and does not call `Finish`; that would add a second row of buttons.
    QHBoxLayout* actions = Face::Row({face.Action(id::Neu, "Neu"), face.Action(id::Bearbeiten, "Bearbeiten"),
                                      face.Action(id::Kopie, "Kopieren"), face.Action(id::Loeschen, "Löschen"),
                                      face.Action(id::Uebernehmen, "Übernehmen"), nullptr, dialog.CreateButtons()});
    actions->setSpacing(22);
    face.Page()->addLayout(actions);
    dialog.resize(1060, 520);
}

void Bestellung(CDialog& dialog) {
    const Face face(dialog, "Bestellung bearbeiten");
    Face::Nested<QFormLayout>(face.Page(), 1)->addRow(Face::Label("Bestellung"), face[res::bestellung::Eingabe]);
    face.Finish(380, 90);
}

void Hersteller(CDialog& dialog) {
    namespace id = res::hersteller;
    const Face face(dialog, "Hersteller bearbeiten");
    auto* form = Face::Nested<QFormLayout>(face.Page());
    form->addRow(Face::Label("Name"), face[id::Name]);
    form->addRow(Face::Label("Kürzel"), face.Narrow(id::HKurz, amountWidth));
    form->addRow(Face::Label("Währung"), face.Narrow(id::Waehrung, amountWidth));
    form->addRow(Face::Label("Währungsfaktor in €"), face.Narrow(id::Faktor, amountWidth));
    auto* adresse = Face::Group<QVBoxLayout>(face.Page(), "Adresse", 1);
    // The address takes the height that the four form rows above leave over.
    adresse->addWidget(face[id::Adresse], 1);
    adresse->addLayout(Face::Row({nullptr, face.Captioned(id::AdresseWaehlen, "Adresse wählen...")}));
    face.Finish(420, 360);
}

}  // namespace

// Assigning replaces an entry that already has the same number. The host's stock dialog needs no
// entry, as it is created with number 0 and builds its layout in `CreateLayout`.
void AddTemplates(CResources& resources) {
    resources.templates[res::drucken::Dialog] = PreislisteDrucken;
    resources.templates[res::artikel::Dialog] = ArtikelBearbeiten;
    resources.templates[res::artikelliste::Dialog] = Artikelliste;
    resources.templates[res::bestellung::Dialog] = Bestellung;
    resources.templates[res::hersteller::Dialog] = Hersteller;
}
