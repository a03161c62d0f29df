#include "runonlysettings.h"

#include <QSettings>

namespace okuvis {

RunOnlySettings::RunOnlySettings() {
    if (!folder_.isValid())
        return;
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, folder_.path());
}

} // namespace okuvis
