/*
 * Builds a small modal window from top to bottom in a single pass, with no state kept afterwards.
 * The public one-argument constructor asks the engine whether an update server is configured and
 * hands the answer to the second constructor, which fixes the window's size and then lays out the
 * labels. That answer decides only whether one extra note appears. The widgets are children of the
 * dialog, so Qt deletes them with it.
 */
#include "gui/dialogs/AboutDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

#include "engine/update/update_source.h"
#include "gui/update/Updater.h"

namespace zandrel::gui {

namespace {

// The file beside the program as a link target; escaped because it goes into an HTML attribute.
QString besideProgram(const QString& name) {
    // fromLocalFile percent-encodes what an address cannot hold, such as a space in the folder
    // name, before the HTML escaping.
    return QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + "/" + name).toString().toHtmlEscaped();
}

QLabel* centredLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

AboutDialog::AboutDialog(QWidget* parent) : AboutDialog(engine::default_update_source().has_server(), parent) {}

// Takes the answer as a parameter, so either form of the window can be made whatever the build's
// update source is.
AboutDialog::AboutDialog(bool hasUpdateServer, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("About Zandrel"));
    setFixedSize(400, 350);
    setModal(true);
    setupUi(hasUpdateServer);
}

void AboutDialog::setupUi(bool hasUpdateServer) {
    auto* layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignCenter);

    auto* icon = centredLabel(QString(), this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_DriveHDIcon).pixmap(64, 64));
    layout->addWidget(icon);

    auto* name = centredLabel(tr("Zandrel"), this);
    QFont nameFont = name->font();
    nameFont.setPointSize(18);
    nameFont.setBold(true);
    name->setFont(nameFont);
    layout->addWidget(name);

    layout->addWidget(centredLabel(tr("Version %1").arg(QCoreApplication::applicationVersion()), this));
    layout->addSpacing(10);

    auto* description = centredLabel(tr("A high-performance download manager with multi-threaded downloading, "
                                        "pause/resume, speed limiting, and browser integration."),
                                     this);
    description->setWordWrap(true);
    // Wrapped text is held to 350 of the window's fixed 400 pixels, which leaves room at the
    // sides.
    description->setMaximumWidth(350);
    layout->addWidget(description);
    if (!hasUpdateServer) {
        auto* updates = centredLabel(Updater::noServerText(), this);
        // The name lets findChild reach this label, which has no member pointing to it.
        updates->setObjectName("noUpdateServer");
        updates->setWordWrap(true);
        updates->setMaximumWidth(350);
        layout->addSpacing(10);
        layout->addWidget(updates);
    }
    layout->addSpacing(15);

    // One multi-argument step, so that a "%" in the program's path is never read as a placeholder.
    auto* links = centredLabel(QStringLiteral("<a href=\"%1\">%3</a> &nbsp;|&nbsp; <a href=\"%2\">%4</a>")
                                   .arg(besideProgram("THIRD_PARTY_NOTICES.txt"), besideProgram("LICENSE.txt"),
                                        tr("Üçüncü Taraf Bildirimleri"), tr("Lisans Sözleşmesi")),
                               this);
    links->setTextFormat(Qt::RichText);
    // Without this a click would only emit linkActivated, which nothing here is connected to.
    links->setOpenExternalLinks(true);
    layout->addWidget(links);
    layout->addStretch();

    auto* copyright = centredLabel(tr("© 2026 Zandrel developers"), this);
    copyright->setStyleSheet("color: gray;");
    layout->addWidget(copyright);

    // The Close button has the reject role, so the box reports a click through rejected and not
    // accepted.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close counts as accepted; the caller ignores the result either way.
    connect(buttons, &QDialogButtonBox::rejected, this, &AboutDialog::accept);
    layout->addWidget(buttons);
}

}  // namespace zandrel::gui
