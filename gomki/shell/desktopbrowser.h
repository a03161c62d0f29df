// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services.h"

#include <QDesktopServices>

namespace gomki {

// The user's web browser, asked through the desktop; no shell and no command line.
class DesktopBrowser : public Browser {
public:
    void open(const QUrl& address) override { QDesktopServices::openUrl(address); }
};

} // namespace gomki
