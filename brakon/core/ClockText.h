// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The clock as shown: 2:00 down to 0:01, then -0:00, -0:01 ... -4:59 in overtime.
QString clockText(int minutes, int seconds, int overtime);
