#pragma once

#include <QTemporaryDir>

namespace okuvis {

// Qt's own dialogs keep state in the user's settings that every Qt program shares: the colour
// dialog writes its custom colours there whenever one closes. okuvis stores nothing and must
// not replace another program's colours with its own, so while this object lives the user
// settings of the process go to a folder of its own, removed with it.
class RunOnlySettings {
public:
    RunOnlySettings();

private:
    QTemporaryDir folder_;
};

} // namespace okuvis
