// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gradient.h"

#include <QDialog>

#include <vector>

namespace nomidar {

// The about window: the credits in light yellow on a gradient from pink-red to dark blue.
// Enter and Esc hide it.
class Autor_ : public QDialog {
    Q_OBJECT

public:
    explicit Autor_(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Form_Load();

    std::vector<Band> bands_;
};

} // namespace nomidar
