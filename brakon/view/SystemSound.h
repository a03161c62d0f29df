// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Ports.h"

// The system's default beep.
class SystemSound : public Sound {
public:
    void beep() override;
};
