/*
 * Sits between the download list and its view, deciding which rows are shown and in what order.
 * Each setter stores its criterion and has the filter run again, and filterAcceptsRow() then tests
 * the category before the search text. Sorting goes by the source's SortKey role, not by the
 * displayed text.
 */
#include "gui/window/DownloadFilterModel.h"

#include "gui/window/DownloadListModel.h"

namespace zandrel::gui {

DownloadFilterModel::DownloadFilterModel(DownloadListModel* source, QObject* parent)
    : QSortFilterProxyModel(parent), source_(source) {
    setSourceModel(source);
    setSortRole(ListRole::SortKey);
    collator_.setCaseSensitivity(Qt::CaseInsensitive);
    collator_.setNumericMode(true);
}

void DownloadFilterModel::setCategory(Category category) {
    // Setting the same category again costs no pass over the rows.
    if (category == category_) return;
    category_ = category;
    invalidateFilter();
}

void DownloadFilterModel::setSearchText(const QString& text) {
    if (text == search_) return;
    search_ = text;
    invalidateFilter();
}

bool DownloadFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    const DownloadListModel::Values& values = source_->valuesAt(sourceRow);
    if (!inCategory(category_, values.name, values.state)) return false;
    if (search_.isEmpty()) return true;
    if (!source_->nameAt(sourceRow).contains(search_, Qt::CaseInsensitive) &&
        !source_->urlAt(sourceRow).contains(search_, Qt::CaseInsensitive))
        return false;
    for (int c = 0; c < DownloadListModel::ColumnCount; ++c) {
        if (source_->index(sourceRow, c).data().toString().contains(search_, Qt::CaseInsensitive)) return true;
    }
    return false;
}

bool DownloadFilterModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const QVariant a = left.data(ListRole::SortKey), b = right.data(ListRole::SortKey);
    if (!a.isValid() || !b.isValid()) {
        // The view reverses the comparison for a descending sort: unknown must win it there.
        const bool ascending = sortOrder() == Qt::AscendingOrder;
        // Two unknown values compare as equal. With one unknown, ascending order calls the known
        // side smaller and descending order calls the unknown side smaller, so the reversed result
        // still ends with it.
        return a.isValid() != b.isValid() && (ascending ? !b.isValid() : !a.isValid());
    }
    if (a.typeId() == QMetaType::QString) return collator_.compare(a.toString(), b.toString()) < 0;
    return QVariant::compare(a, b) == QPartialOrdering::Less;
}

}  // namespace zandrel::gui
