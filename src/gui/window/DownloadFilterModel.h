#pragma once

#include <QCollator>
#include <QSortFilterProxyModel>
#include <QString>

#include "gui/window/DownloadCategory.h"

namespace zandrel::gui {

class DownloadListModel;

// The rows of the list the user sees: those of the chosen category whose name or address holds
// the search text and that show it in one of their cells; sorted by the clicked column's values,
// with the rows whose value is unknown last in either direction.
class DownloadFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit DownloadFilterModel(DownloadListModel* source, QObject* parent = nullptr);

    void setCategory(Category category);
    void setSearchText(const QString& text);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    DownloadListModel* source_;
    Category category_ = Category::All;
    QString search_;
    QCollator collator_;  // names as the user's language orders them, "file2" before "file10"
};

}  // namespace zandrel::gui
