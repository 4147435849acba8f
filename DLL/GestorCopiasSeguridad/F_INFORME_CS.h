#pragma once
// The backup contents report: the backup file's path and date, the submitter and the list of
// declarants that a working database unpacked from a backup holds, with Accept (after a
// confirmation) and Cancel. Opened only by ClsLLamarInforme, which sets the members, shows it
// without blocking and waits in an event loop of its own until Inactivo.
//
// The columns of the list are the rows of COPIASEGURIDAD_CAMPOS of the definitions database;
// the rows are those of the program's definitions of the stored queries (colDefiniciones) over
// the tables of the unpacked database, which is opened read-only with the guards of a file from
// outside the program, read under a time limit and closed before the window shows.
// A click on a heading sorts the rows by it, ascending, then descending, and so on.
#include "Coleccion.h"
#include "clsListView.h"
#include "clsManejadorControles.h"
#include "VistasBD.h"

#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

class QGroupBox;
class QLabel;
class QPushButton;
class QTreeView;

namespace ZJ05_GESBAS {
class BaseDatos;
}

namespace ZJ05_GESCS {

class clsCampoConsulta;

class F_INFORME_CS : public QWidget {
    Q_OBJECT
public:
    F_INFORME_CS();
    ~F_INFORME_CS() override;

    QString strNombre = QStringLiteral("COPIASEGURIDAD_CAMPOS");
    bool booAceptar = false;
    QString strBDE;
    QString strBDL;
    QString strConfiguracion;
    QString strRutaCs;
    bool BooActivo = false;
    std::shared_ptr<Plataforma::Coleccion> colConsultas;
    // The program's definitions of the registered queries, read over strBDE's tables; the time the
    // reads of strBDE may take, and whether they were stopped by it.
    std::vector<ZJ05_GESBAS::DefinicionVista> colDefiniciones;
    int32_t lngLimiteMs = 30000;
    bool booTiempoAgotado = false;

    QString strIdioma() const { return m_strIdioma; }
    // Also sets the text base: 200 for "E", 100 for any other code.
    void setstrIdioma(const QString& strIdioma);
    void setstrTituloListaElementos(const QString& strTitulo) { m_strTituloListaElementos = strTitulo; }
    void setstrTituloNumElementos(const QString& strTitulo) { m_strTituloNumElementos = strTitulo; }

    // The list and the rows as read (the list shows amounts formatted; the rows keep them as read).
    clsListView& ListView() { return m_objListView; }
    const Plataforma::Coleccion& colDeclarantes() const { return m_colDeclarantes; }
    const Plataforma::Coleccion& colCampos() const { return m_colCampos; }

signals:
    // The window has closed by a button or its close box.
    void Inactivo();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Cargar();
    bool booInicializarInforme(const QString& p_strBDL);
    void CargarMensajes();
    bool booCargarColumnas(ZJ05_GESBAS::BaseDatos& dtb);
    bool booCargarPresentador(ZJ05_GESBAS::BaseDatos& dtb);
    bool booCargarDeclarantes(ZJ05_GESBAS::BaseDatos& dtb);
    // The program's definitions as views of the connection's own (temporary) schema.
    void DefinirConsultas(ZJ05_GESBAS::BaseDatos& dtb);
    QString strNombreConsulta(const QString& p_strNombre) const;
    void LLenarLista();
    // The window widened (within the screen) for the list to show every column whole.
    void EnsancharParaLaLista();
    std::shared_ptr<Plataforma::Coleccion> FormatearImportes(const Plataforma::Coleccion& p_Fila);
    void OrdenarPorColumna(int32_t lngColumna);
    void Aceptar();
    void Cancelar();
    QString strTexto(int32_t lngDesplazamiento) const;

    QString m_strIdioma = QStringLiteral("C");
    int16_t m_intBase = 100;
    QString m_strTituloListaElementos;
    QString m_strTituloNumElementos;
    Plataforma::Coleccion m_colDeclarantes;
    Plataforma::Coleccion m_colCampos; // clsCampoConsulta by strNombre
    int32_t m_lngUltimaColumna = -1;
    clsListView m_objListView;
    ::clsManejadorControles m_objManejador;
    bool m_booCargado = false;
    bool m_booAdaptable = false;
    int m_lngDesplazamientoLista = 0; // pixels from the top of Lbl(2) to the top of LtCS

    QLabel* m_lbl[5];
    QLabel* m_lblDato[3];
    QGroupBox* m_fra;
    QTreeView* m_ltcs;
    QPushButton* m_cmd[2];
};

} // namespace ZJ05_GESCS
