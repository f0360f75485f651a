#pragma once

#include <QStyledItemDelegate>

namespace zandrel::gui {

// Paints the download list's status column as a progress bar coloured by the download's state.
class DownloadRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    // The description, where a failure's reason reads, wraps onto a second line of its row.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

}  // namespace zandrel::gui
