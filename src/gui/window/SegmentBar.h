#pragma once

#include <QWidget>

#include <cstdint>
#include <vector>

#include "engine/record/download_info.h"

namespace zandrel::gui {

// Where in the file each connection started and how much it has received: a thin bar over the
// whole file, one filled stretch and one start mark per connection.
class SegmentBar : public QWidget {
    Q_OBJECT
public:
    explicit SegmentBar(QWidget* parent = nullptr);

    // Takes the connections and the file's size (0 or less: unknown) and repaints.
    void setSegments(std::vector<engine::SegmentSnapshot> segments, int64_t totalSize);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<engine::SegmentSnapshot> segments_;
    int64_t totalSize_ = 0;
};

}  // namespace zandrel::gui
