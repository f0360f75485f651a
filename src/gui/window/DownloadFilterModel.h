#pragma once

#include <QSortFilterProxyModel>
#include <QString>

#include "gui/window/DownloadCategory.h"

namespace zandrel::gui {

class DownloadListModel;

// The rows of the list the user sees: those of the chosen category whose name or address holds
// the search text and that show it in one of their cells; sorted by the clicked column.
class DownloadFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit DownloadFilterModel(DownloadListModel* source, QObject* parent = nullptr);

    void setCategory(Category category);
    void setSearchText(const QString& text);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    DownloadListModel* source_;
    Category category_ = Category::All;
    QString search_;
};

}  // namespace zandrel::gui
