#pragma once
// The editor of one field of an editable import format: the record and the field, whether the
// field is mandatory, its start position and length in two boxes, and its maximum length. Its
// texts come from the import manager's message table by the tags of its controls. Leaving either
// box leaves in it the number its text begins with ("12abc" 12, "" 0).
#include <QDialog>
#include <array>
#include <memory>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ZJ05_GESIMPORTACION {

class clsGesImportacion;

class F_MOD_CAMPO : public QDialog {
public:
    explicit F_MOD_CAMPO(QWidget* parent = nullptr);
    ~F_MOD_CAMPO() override;

    // Whose message table gives the texts; set before the dialog is shown, let go when it closes.
    std::shared_ptr<clsGesImportacion> objGestorImportacion;

    QLabel& lbl(int i) const { return *m_lbl.at(i); }
    QLabel& lblDato(int i) const { return *m_lblDato.at(i); }
    QLineEdit& txt(int i) const { return *m_txt.at(i); }
    QPushButton& cmd(int i) const { return *m_cmd.at(i); }

    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Form_Load();

    bool m_booCargado = false;
    QFrame* m_fra;
    std::array<QLabel*, 7> m_lbl{};
    std::array<QLabel*, 4> m_lblDato{};
    std::array<QFrame*, 2> m_line1{};
    std::array<QLineEdit*, 2> m_txt{};
    std::array<QPushButton*, 2> m_cmd{};
};

} // namespace ZJ05_GESIMPORTACION
