/*
 * Offers the subtitle choices as a row of two checkboxes and a language list, starting from the
 * stored settings. The owner reports through setAvailable() whether subtitles are possible, and
 * updateEnabled() combines that with the download box to decide what can be edited. applyTo()
 * copies the choices into a download and save() stores them; neither calls the other, so the owner
 * decides when each happens.
 */
#include "gui/dialogs/SubtitleOptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QSettings>

#include <algorithm>

#include "engine/record/download_info.h"
#include "gui/language/Languages.h"
#include "gui/settings/Settings.h"

namespace zandrel::gui {

namespace {

// yt-dlp names subtitles by language alone: pt_BR asks for pt.
QString languagePart(const QString& code) { return code.section('_', 0, 0); }

}  // namespace

SubtitleOptions::SubtitleOptions(QWidget* parent) : QWidget(parent) {
    download_ = new QCheckBox(tr("Altyazıyı da indir"), this);
    language_ = new QComboBox(this);
    language_->setObjectName("language");  // names each language in that language
    for (const auto& [code, name] : availableLanguages()) language_->addItem(name, languagePart(code));
    // Carries an empty string where the other entries carry a language code, and that is what
    // applyTo() and save() pass on for it.
    language_->addItem(tr("Tüm diller"), QString());
    embed_ = new QCheckBox(tr("Videonun içine göm"), this);
    embed_->setToolTip(tr("Altyazı ayrı bir dosya olmaz, oynatıcıda açılıp kapatılabilir."));

    const QSettings settings;
    download_->setChecked(setting::subtitles.get(settings));
    const QString lang = setting::subtitleLang.get(settings);
    // findData() gives -1 for a stored language that is not listed. Index 0 then selects the first
    // entry; -1 would leave the box blank, with no data to read.
    language_->setCurrentIndex(std::max(0, language_->findData(lang)));
    embed_->setChecked(setting::embedSubtitles.get(settings));

    connect(download_, &QCheckBox::toggled, this, [this] { updateEnabled(); });

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(download_);
    layout->addWidget(language_);
    layout->addWidget(embed_);
    layout->addStretch();
    updateEnabled();
}

void SubtitleOptions::applyTo(engine::DownloadInfo& info) const {
    // Only this flag depends on availability; the language and embedding choices are written in
    // any case.
    info.subtitles = available_ && download_->isChecked();
    info.subtitle_lang = language_->currentData().toString().toStdString();
    info.embed_subtitles = embed_->isChecked();
}

// Leaves available_ out on purpose: a ticked box is stored as ticked even when applyTo() writes
// false for the current download.
void SubtitleOptions::save() const {
    QSettings settings;
    setting::subtitles.set(settings, download_->isChecked());
    setting::subtitleLang.set(settings, language_->currentData().toString());
    setting::embedSubtitles.set(settings, embed_->isChecked());
}

void SubtitleOptions::setAvailable(bool available) {
    available_ = available;
    updateEnabled();
}

void SubtitleOptions::updateEnabled() {
    download_->setEnabled(available_);
    language_->setEnabled(available_ && download_->isChecked());
    embed_->setEnabled(available_ && download_->isChecked());
}

}  // namespace zandrel::gui
