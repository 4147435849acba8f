#pragma once
// Drives one list of a window in report layout (a QTableView over a model of its own): columns
// and rows by column description, sorting by a clicked column with a "+" or "-" mark in its
// header, the selection, and the column widths kept in an INI file from one run to the next.
//
//   clsListView lst;
//   lst.strFicheroConfiguracion(strIni);        // else <program folder>/<list name>.INI
//   lst.Conectar(tabla, true, true);
//   lst.booAgregarColumna("NIF", 1500, 0, true);
//   lst.booAgregarColumna("Clave", -1, -1, false); // kept in the rows' values, not shown
//   lst.CargarConfiguracion(strFichero);
//   lst.booAgregarFila(fila, "K_1");            // one value per column added
//
// Widths are in twips; alignments are 0 left, 1 right, 2 centred. Positions count from 1.
// Conectar wires the list's header clicks to ColumnClick.
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class QStandardItemModel;
class QTableView;

namespace Plataforma {
class Coleccion;
}

namespace ZJ05_GESPRE {

class ModeloOrdenLista;

class clsListView {
public:
    clsListView() = default;
    ~clsListView();
    clsListView(const clsListView&) = delete;
    clsListView& operator=(const clsListView&) = delete;

    // The INI file of the column widths.
    const QString& strFicheroConfiguracion() const { return m_strFicheroConfiguracion; }
    void strFicheroConfiguracion(const QString& v) { m_strFicheroConfiguracion = v; }

    // Takes the list (letting go of any earlier one) with an empty model. With p_booInicializar
    // it is set up as a report list: the selection kept visible without the focus, grid lines,
    // several rows selected at once, whole rows, column headers, no editing, sorted by the list
    // when p_booPermitirOrdenar. An empty strFicheroConfiguracion becomes the program folder,
    // the list's name and ".INI".
    void Conectar(QTableView* p_Control, bool p_booInicializar, bool p_booPermitirOrdenar);
    // The list's own sorting on or off.
    void booPermitirOrdenar(bool v);

    // A column with the next key ("K_" and the number of columns added before it). Only a
    // visible one is a column of the list; -1 leaves the width or the alignment as they are;
    // the list's first column is always left-aligned.
    bool booAgregarColumna(const QString& p_strTitulo, int32_t p_lngAncho, int32_t p_lngAlineacion,
                           bool p_booVisible);
    void AlineacionColumna(int32_t p_lngColumna, int32_t p_lngAlineacion);
    void AnchoColumna(int32_t p_lngColumna, int32_t p_lngAncho);
    // One row from p_colFila, one value per column added (those of invisible columns skipped),
    // filed under p_strKey (empty: no key), unselected.
    bool booAgregarFila(const Plataforma::Coleccion& p_colFila, const QString& p_strKey);
    // Every row goes; the columns stay.
    void Clear();

    // A click on the list's column (its position from 0, as the header gives it): sorts by it,
    // reversing the order when it is the sorted one already.
    void ColumnClick(int intSeccion);
    // Sorts by the column (from 1): the same one is reversed when asked, another keeps the
    // direction. With the list's sorting on, every header shows its title and the sorted one
    // " +" (ascending) or " -" (descending).
    void OrdenarPorColumna(int32_t p_lngColumna, bool p_booInvertirOrden);

    // Appends the position (from 1) of every selected row, first to last.
    bool booElementosSeleccionados(Plataforma::Coleccion& p_colElementos);
    void SeleccionarTodos();
    // Selects that row too, and scrolls to it; a position outside the list does nothing.
    void SeleccionarFila(int32_t p_lngFila);

    // The widths of the list's columns into the INI file (an empty name becomes
    // strFicheroConfiguracion, in the caller's variable too).
    void GuardarConfiguracion(QString& p_strFichero);
    // The stored widths above 0 given to the columns; nothing without a file.
    void CargarConfiguracion(QString& p_strFichero);
    // Every column that was given no width (neither when added nor from the INI file) made as
    // wide as its title and its widest value, so that neither is cut, and at least the pixels
    // p_minimos gives it (by the list's column, from 0; none for a column past its end). The
    // list's rows must be in.
    void AjustarColumnasSinAncho(const QList<int>& p_minimos = {});

    // For the owner and its tests: the key of the row at a position (from 1) in the list's order,
    // the sorted column (from 1) and its direction.
    QString strClaveFila(int32_t p_lngFila) const;
    int32_t lngColumnaOrden() const { return m_intColumnaOrden + 1; }
    bool booOrdenAscendente() const { return m_booAscendente; }

private:
    struct Columna {
        QString strTitulo;
        bool booVisible;
        QString strKey;
    };
    void Soltar();
    void Ordenar();
    int intColumnas() const;

    QPointer<QTableView> m_Control;
    QPointer<QStandardItemModel> m_modelo;
    QPointer<ModeloOrdenLista> m_orden;
    QMetaObject::Connection m_conexionCabecera;
    std::vector<Columna> m_columnas; // every column added, in order
    QStringList m_titulosLista;      // the list's columns' titles
    QSet<QString> m_claves;          // keys of the rows
    QSet<int> m_conAncho;            // the list's columns given a width, from 0
    QString m_strFicheroConfiguracion;
    bool m_booOrdenar = false;
    int m_intColumnaOrden = 0;
    bool m_booAscendente = true;
};

} // namespace ZJ05_GESPRE
