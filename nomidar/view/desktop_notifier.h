// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services.h"

namespace nomidar {

// Notifications through the desktop's notification service (org.freedesktop.Notifications on
// the session bus). A notification is sent without waiting for an answer: with no session bus or
// no service on it, it is lost and the program goes on undisturbed.
class DesktopNotifier : public Notifier {
public:
    void notify(const QString& summary, const QString& body) override;
};

} // namespace nomidar
