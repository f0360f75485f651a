#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;

namespace zandrel::engine {
struct DownloadInfo;
}

namespace zandrel::gui {

// One line of subtitle choices for a media download: whether to fetch them, which language (or
// all) and whether to embed them. Starts from the last saved choices.
class SubtitleOptions : public QWidget {
    Q_OBJECT

public:
    explicit SubtitleOptions(QWidget* parent = nullptr);

    // Writes the choices into the download; no subtitles while unavailable.
    void applyTo(engine::DownloadInfo& info) const;
    // Keeps the choices for the next download, as the user left them.
    void save() const;
    // Off while the owner's chosen quality carries no video; the boxes keep their states.
    void setAvailable(bool available);

private:
    void updateEnabled();

    QCheckBox* download_ = nullptr;
    QComboBox* language_ = nullptr;
    QCheckBox* embed_ = nullptr;
    bool available_ = true;
};

}  // namespace zandrel::gui
