#include "gui/dialogs/ExtensionSetupDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <utility>

namespace zandrel::gui {

// The order of `names` decides the result: with both google-chrome and chromium installed, the
// chromeExecutables list gives google-chrome, because the loop returns at the first hit.
QString findBrowserExecutable(const QStringList& names) {
    for (const QString& name : names) {
        const QString found = QStandardPaths::findExecutable(name);
        if (!found.isEmpty()) return found;
    }
    return {};
}

ExtensionSetupDialog::ExtensionSetupDialog(QString storePage, QWidget* parent)
    : QDialog(parent), storePage_(std::move(storePage)) {
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("Tarayıcı Eklentisini Kur"));
    setMinimumWidth(480);

    auto* layout = new QVBoxLayout(this);
    auto* help = new QLabel(
        tr("<b>Chrome veya Chromium:</b> <b>Chrome'a Kur</b> ile mağaza sayfasını aç, <b>Chrome'a ekle</b>'ye bas "
           "ve Chrome sorduğunda <b>Uzantı ekle</b>'yi seç.<br><br><b>Edge:</b> <b>Edge'e Kur</b> ile aynı sayfayı "
           "Edge'de aç. Önce sayfanın üstündeki <b>Diğer mağazalardan uzantılara izin ver</b>'i seç, sonra sayfadaki "
           "ekleme düğmesine bas ve Edge sorduğunda <b>Uzantı ekle</b>'yi seç."),
        this);
    help->setObjectName("help");
    help->setTextFormat(Qt::RichText);
    help->setWordWrap(true);
    layout->addWidget(help);

    status = new QLabel(tr("Eklenti bağlantısı bekleniyor..."), this);
    status->setObjectName("status");
    layout->addWidget(status);

    auto* chrome = new QPushButton(tr("Chrome'a Kur"), this);
    chrome->setObjectName("installChrome");
    auto* edge = new QPushButton(tr("Edge'e Kur"), this);
    edge->setObjectName("installEdge");
    auto* close = new QPushButton(tr("Kapat"), this);
    close->setObjectName("close");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chrome);
    buttons->addWidget(edge);
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);

    // The lookup runs once, while the dialog is built. A browser installed afterwards does not
    // enable its button until the dialog is created again.
    chrome->setEnabled(!findBrowserExecutable(chromeExecutables).isEmpty());
    edge->setEnabled(!findBrowserExecutable(edgeExecutables).isEmpty());
    connect(chrome, &QPushButton::clicked, this, [this] { openStorePage(chromeExecutables, storePage_); });
    connect(edge, &QPushButton::clicked, this, [this] { openStorePage(edgeExecutables, storePage_); });
    connect(close, &QPushButton::clicked, this, &QDialog::close);
}

void ExtensionSetupDialog::setConnected() {
    status->setText(tr("<b>Eklenti bağlandı.</b> Artık indirmeler Zandrel'e gelecek."));
}

void ExtensionSetupDialog::openStorePage(const QStringList& executables, const QString& page) {
    const QString browser = findBrowserExecutable(executables);
    if (!QProcess::startDetached(browser, {page})) {
        status->setText(tr("Tarayıcı başlatılamadı: %1").arg(browser));
        return;
    }
    // Edge asks first to allow extensions from other stores; the store's button names Chrome.
    status->setText(executables == edgeExecutables
                        ? tr("Mağaza sayfası Edge'de açıldı. Diğer mağazalardan uzantılara izin ver, sonra eklentiyi "
                             "ekle.")
                        : tr("Mağaza sayfası açıldı. Chrome'a ekle'ye bas."));
}

}  // namespace zandrel::gui
