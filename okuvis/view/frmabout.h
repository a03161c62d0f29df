// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QUrl>

#include <functional>

namespace okuvis {

// The about box: title, version, description, and buttons for the home page and to close.
class FrmAbout : public QDialog {
    Q_OBJECT

public:
    // openUrl hands an address to the user's web browser; false when none could be started.
    using UrlOpener = std::function<bool(const QUrl&)>;
    explicit FrmAbout(UrlOpener openUrl = defaultOpener(), QWidget* parent = nullptr);

    static UrlOpener defaultOpener();

protected:
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void cmdSysInfoClick();
    QSize frame() const;
    // In the middle of the screen, frame included.
    void centre();

    UrlOpener openUrl_;
    double twipsPerPixelX_;
    double twipsPerPixelY_;
    // The frame the box was centred with.
    QSize placedFrame_;
};

} // namespace okuvis
