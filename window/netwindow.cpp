/*
 * Builds the dialog for hosting or joining a network game and turns its clicks into calls to the
 * handlers given at construction. A click alone changes nothing on view: Hosting, Joining, Failed
 * and Playing report how it went, locking or unlocking the controls and setting the status line.
 * The busy_ flag ties them together, as it blocks a second join and decides whether closing means
 * giving up. Separately, browsing feeds Seen, which rebuilds the list that a click copies an
 * address from.
 */
#include "window/netwindow.h"

#include "platform/rtl.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// The context here must match the one in the QT_TRANSLATE_NOOP marks, since texts are looked up by
// both. With no translation found, the Slovak source text is shown.
QString Tr(const char* Text)
{
    return QCoreApplication::translate("Network", Text);
}

QPushButton* Button(const QString& Caption)
{
    auto* B = new QPushButton(Caption);
    B->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return B;
}

} // namespace

TNetWindow::TNetWindow(QWidget* Owner, THandlers Handlers)
    : TDialog(Owner, Tr(QT_TRANSLATE_NOOP("Network", "Hrať cez sieť"))), handlers_(std::move(Handlers))
{
    AddText(Tr(QT_TRANSLATE_NOOP("Network", "<b>Hostiť hru.</b> Hráte za hráča 1 (alebo 2, ak to zaškrtnete); priateľ sa pripojí na jednu z adries, "
                                            "ktoré sa tu ukážu, s kódom, ktorý mu poviete.")));
    // The host plays player 1 unless the two agree otherwise.
    second_ = new QCheckBox(Tr(QT_TRANSLATE_NOOP("Network", "Hostiteľ hrá za hráča 2")));
    second_->setObjectName(QStringLiteral("Second"));
    AddControl(second_);
    host_ = Button(Tr(QT_TRANSLATE_NOOP("Network", "Hostiť")));
    // A checked box gives seat 1, so the host plays player 2. An empty std::function would throw
    // when called, hence the test. Busy disables this button, so busy_ is not asked.
    QObject::connect(host_, &QPushButton::clicked, this, [this] {
        if (handlers_.Host)
            handlers_.Host(second_->isChecked() ? 1 : 0);
    });
    AddControl(host_);
    AddText(Tr(QT_TRANSLATE_NOOP("Network", "<b>Pripojiť sa k hre.</b> Hráte za hráča 2: zadajte adresu hostiteľa "
                                            "(s portom za dvojbodkou, ak nie je 47470) a jeho kód.")));
    // Games announced on the local network: one picked fills in its address.
    gamesLabel_ = AddText(Tr(QT_TRANSLATE_NOOP("Network", "Hry na miestnej sieti:")));
    games_ = new QListWidget();
    games_->setObjectName(QStringLiteral("Games"));
    games_->setAccessibleName(Tr(QT_TRANSLATE_NOOP("Network", "Hry na miestnej sieti")));
    games_->setMaximumHeight(games_->fontMetrics().height() * 5);
    AddControl(games_);
    gamesLabel_->hide();
    games_->hide();
    // The address comes from the item's UserRole data because its text holds the name too.
    // address_ and code_ are created further down; the lambda reads them through this only when a
    // game is picked.
    const auto Pick = [this](QListWidgetItem* Item) {
        if (!Item || busy_)
            return;
        address_->setText(Item->data(Qt::UserRole).toString());
        code_->setFocus();
    };
    QObject::connect(games_, &QListWidget::itemActivated, this, Pick);
    QObject::connect(games_, &QListWidget::itemClicked, this, Pick);
    address_ = new QLineEdit();
    address_->setObjectName(QStringLiteral("Address"));
    address_->setPlaceholderText(Tr(QT_TRANSLATE_NOOP("Network", "adresa hostiteľa, napríklad 192.168.1.5")));
    address_->setAccessibleName(Tr(QT_TRANSLATE_NOOP("Network", "Adresa hostiteľa")));
    AddControl(address_);
    code_ = new QLineEdit();
    code_->setObjectName(QStringLiteral("Code"));
    code_->setPlaceholderText(Tr(QT_TRANSLATE_NOOP("Network", "kód, napríklad ACD-EFG")));
    code_->setAccessibleName(Tr(QT_TRANSLATE_NOOP("Network", "Kód hry")));
    code_->setMaxLength(16);
    AddControl(code_);
    join_ = Button(Tr(QT_TRANSLATE_NOOP("Network", "Pripojiť")));
    // Shared by the button and by Enter in the code field. Both texts are handed on as typed.
    const auto Join = [this] {
        if (handlers_.Join && !busy_)
            handlers_.Join(address_->text(), code_->text());
    };
    QObject::connect(join_, &QPushButton::clicked, this, Join);
    QObject::connect(code_, &QLineEdit::returnPressed, this, Join);
    AddControl(join_);
    status_ = AddText(QString());
    status_->setObjectName(QStringLiteral("Status"));
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // A reader says what changed as it changes.
    status_->setAccessibleName(Tr(QT_TRANSLATE_NOOP("Network", "Stav")));
    AddCloseButton(Tr(QT_TRANSLATE_NOOP("Network", "Zavrieť")));
    // Without the Avahi daemon there is no list, and nothing of it shows.
    std::string Why;
    // Started last because Seen uses the list and its label. With no factory, browser_ stays empty
    // and both stay hidden.
    if (TNetFactory* Factory = NetFactory(Why))
        browser_ = Factory->Browse([this](const std::vector<TNetGameSeen>& Games) { Seen(Games); });
    // The flag is tested before Busy(false) clears it; the other way round, GiveUp would never be
    // called.
    SetOnClose([this](QObject*) {
        if (busy_ && handlers_.GiveUp)
            handlers_.GiveUp();
        Busy(false);
        status_->clear();
    });
}

void TNetWindow::Seen(const std::vector<TNetGameSeen>& Games)
{
    // Copied before clear() deletes the items. The choice is found again by address, so it
    // survives a refresh, and is dropped if that address is gone. Choosing it by setCurrentItem
    // emits neither signal tied to Pick, so a typed address is not overwritten.
    const QString Picked = games_->currentItem() ? games_->currentItem()->data(Qt::UserRole).toString() : QString();
    games_->clear();
    for (const TNetGameSeen& G : Games) {
        const QString Address = QString::fromStdString(G.Address);
        auto* Item = new QListWidgetItem(QString::fromStdString(G.Name) + QStringLiteral(" (") + Address
                                         + QStringLiteral(")"));
        Item->setData(Qt::UserRole, Address);
        games_->addItem(Item);
        if (Address == Picked)
            games_->setCurrentItem(Item);
    }
    gamesLabel_->setVisible(!Games.empty());
    games_->setVisible(!Games.empty());
}

void TNetWindow::Busy(bool Busy)
{
    busy_ = Busy;
    host_->setEnabled(!Busy);
    second_->setEnabled(!Busy);
    join_->setEnabled(!Busy);
    address_->setEnabled(!Busy);
    games_->setEnabled(!Busy);
    code_->setEnabled(!Busy);
}

void TNetWindow::Hosting(const QStringList& Addresses, uint16_t Port, const QString& Code)
{
    Busy(true);
    status_->setText(Tr(QT_TRANSLATE_NOOP("Network", "Čaká sa na súpera. Adresy: %1; port: %2; kód: %3"))
                         .arg(Addresses.join(QStringLiteral(", ")))
                         .arg(Port)
                         .arg(Code));
}

void TNetWindow::Joining()
{
    Busy(true);
    status_->setText(Tr(QT_TRANSLATE_NOOP("Network", "Pripája sa k hre…")));
}

void TNetWindow::Failed(const QString& Why)
{
    // The address and code stay in their fields for another try.
    Busy(false);
    status_->setText(Tr(QT_TRANSLATE_NOOP("Network", "Hra cez sieť sa nezačala: %1")).arg(Why));
}

void TNetWindow::Playing()
{
    busy_ = false;
    Busy(false);
    status_->clear();
    // busy_ is already false here, so the close handler does not give up the game just begun.
    close();
}
