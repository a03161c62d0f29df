// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Ports.h"

// The classic C run-time generator: a linear congruential sequence yielding 0..32767.
class CRandom : public Random {
public:
    void seed(quint32 value) override { m_state = value; }
    int next() override {
        m_state = m_state * 214013u + 2531011u;
        return static_cast<int>((m_state >> 16) & 0x7fff);
    }

private:
    quint32 m_state = 1;
};
