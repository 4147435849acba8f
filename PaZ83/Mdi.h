#pragma once
// The main window of the program.
#include <QMainWindow>

namespace PAZ83 {

class Mdi : public QMainWindow {
    Q_OBJECT
public:
    explicit Mdi(QWidget* parent = nullptr);
};

} // namespace PAZ83
