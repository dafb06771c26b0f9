#pragma once
// Whether a control shows its whole text at the pinned font: the width its
// widget asks for against the width it was given. A list's cell is measured
// as its column draws it, and the columns must fit beside the scroll bar.
#include "platform/Control.h"
#include "platform/Label.h"
#include "platform/ListBox.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTreeWidget>

#include <string>

namespace testsupport {

inline bool ShowsWholeText(const platform::Control& c)
{
    QWidget* w = c.widget();
    auto* button = qobject_cast<QAbstractButton*>(w);
    if (!button)
        return w->sizeHint().width() <= c.Width();
    // A button's caption is drawn in the part that its box or its bevel
    // leaves free.
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = QRect(0, 0, c.Width(), c.Height());
    option.text = button->text();
    const QStyle::SubElement contents = qobject_cast<QRadioButton*>(button) ? QStyle::SE_RadioButtonContents
                                        : qobject_cast<QCheckBox*>(button)  ? QStyle::SE_CheckBoxContents
                                                                            : QStyle::SE_PushButtonContents;
    const QString shown = button->text().replace("&&", "&");
    return button->fontMetrics().horizontalAdvance(shown) <= button->style()->subElementRect(contents, &option, button).width();
}

inline bool CellShowsWhole(const platform::ListBox& list, int row, int column)
{
    auto* tree = static_cast<QTreeWidget*>(list.widget());
    const QModelIndex index = tree->model()->index(row, column);
    return tree->sizeHintForIndex(index).width() <= tree->columnWidth(column);
}

// What a label or a list's cell shows, which may differ from its text.
inline std::string ShownText(const platform::Label& label)
{
    return static_cast<QLabel*>(label.widget())->text().toStdString();
}

inline std::string ShownCell(const platform::ListBox& list, int row, int column)
{
    return static_cast<QTreeWidget*>(list.widget())->topLevelItem(row)->text(column).toStdString();
}

// The columns' widths, the list's border and a vertical scroll bar.
inline int ColumnsAndScrollBarWidth(const platform::ListBox& list)
{
    auto* tree = static_cast<QTreeWidget*>(list.widget());
    int width = 2 * tree->frameWidth() + tree->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, tree);
    for (int c = 0; c < tree->columnCount(); ++c)
        width += tree->columnWidth(c);
    return width;
}

} // namespace testsupport
