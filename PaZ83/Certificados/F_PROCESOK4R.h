#pragma once
// The log of a certificate run over several recipients: one numbered line per recipient as the
// run reaches it, then whether it passed the checks, and under a refused one the reasons, one
// line each, in the window's language. A child window of the main window's area
// (maximised, no control box); while it is the active child the main window's menus give way to
// its empty one. When some recipient failed the exit button is enabled and the run waits until
// the user presses it; otherwise the run closes the window itself.
//
//   F_PROCESOK4R frm;
//   frm.strIdioma = "E";
//   frm.MostrarEnArea(area);           // Load has run on return
//   frm.AgregarK4R(nombre); ... frm.AsignarValidacion(booBien, motivos);
//   frm.FinValidacion();
//   if (frm.booMarcaError) frm.EsperarCierre(); else frm.Cerrar();
#include "ApoyoVentanas.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QRect>

#include <QString>
#include <QStringList>
#include <QWidget>

class QFrame;
class QLabel;
class QListWidget;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPushButton;

namespace PAZ83 {

class F_PROCESOK4R : public QWidget {
    Q_OBJECT
public:
    explicit F_PROCESOK4R(QWidget* parent = nullptr);
    ~F_PROCESOK4R() override;

    // "E" Basque, anything else Spanish.
    QString strIdioma = QStringLiteral("C");
    // Some recipient has been marked as failed.
    bool booMarcaError = false;
    // True from Load until Unload.
    bool booActivo = false;

    // Inside the area as a maximised child without a control box; on its own without an area.
    // Closed, it hands the area back to the child that was active, maximised again if it was.
    void MostrarEnArea(QMdiArea* p_Area);
    // A line for the recipient: "0001." (its number among the recipients) the trimmed name filled
    // to 40, " ...". Shown at once.
    void AgregarK4R(const QString& p_strTexto);
    // The last recipient's line gets one blank and ("VAL", 9) or, failed, ("VAL", 10); the
    // reasons follow it, each from a line of its own indented under the name, broken at blanks
    // into lines of 70 characters (the continuation two further in).
    void AsignarValidacion(bool p_booCorrecto, const QStringList& p_Motivos = {});
    // The last line made current and shown now (the lines are otherwise painted about every 50 ms).
    void MostrarUltima() { Mostrar(true); }
    // The exit button is enabled exactly when some recipient failed.
    void FinValidacion();
    void Cerrar();
    // A local event loop until the window has unloaded (returns at once when it is not loaded).
    void EsperarCierre();

    QListWidget* lstK4R() const { return m_lstK4R; }
    QPushButton* cmdSalir() const { return m_cmdSalir; }

signals:
    void Descargada();

protected:
    void showEvent(QShowEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void Form_Load();
    void Form_Unload();
    void MenuPropio(bool p_booActivo);

    bool m_booCargado = false;
    // The recipients listed, and the row of the last one's line.
    int m_intPerceptores = 0;
    int m_intFilaPerceptor = -1;
    bool m_booEnArea = false;
    // The child window the log was shown over (the recipient list), given back as it was.
    QPointer<QMdiSubWindow> m_subAnterior;
    // The child window's size and place under the log, given back to it when the log closes.
    bool m_booAnteriorMaximizada = false;
    QRect m_rcAnterior;
    void Mostrar(bool p_booYa);
    static constexpr int intMS_PINTADO = 50;
    QElapsedTimer m_relojPintado;
    QFrame* m_Fra = nullptr;
    QLabel* m_lblTitulo = nullptr;
    QLabel* m_imgEscudo = nullptr;
    QListWidget* m_lstK4R = nullptr;
    QPushButton* m_cmdSalir = nullptr;
    QMenu* m_mnuVacio = nullptr;
    ApoyoVentanas::MenuPrincipalPropio m_MenuPropio;
};

} // namespace PAZ83
