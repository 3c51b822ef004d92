// The suite's icons. They are drawn, so they are sharp at any size and need no files.
#pragma once

#include <QIcon>
#include <QToolButton>

namespace zolmar {

enum class Icon {
    First,
    Prior,
    Next,
    Last,
    Insert,
    Edit,
    Post,
    Cancel,
    Delete,
    Refresh,
    Search,
    Filter,
    Print,
    Preview,
    Export,
    Calendar,
    Notes,
    Tree,
    Log,
    LogAdd,
    LogRemove,
    Person,
    Link,
    Logo,
};

QIcon IconOf(Icon icon);
// A button that shows only its icon, under its component name.
QToolButton* IconButton(const QString& name, Icon icon, const QString& hint);

}  // namespace zolmar
