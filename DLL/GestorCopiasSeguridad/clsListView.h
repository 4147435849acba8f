#pragma once
// The list of the backup library's windows: one QTreeView in report form (rows of cells under
// column headings) over a model of its own, filled from collections of texts. It keeps a record
// of every column added, visible or not, keeps the headings' widths in an INI file and prints
// the list as a plain listing on the shared listing printer.
//
//   clsListView lista;
//   lista.strNombre = "LtCS";                      // prefix of the INI sections
//   lista.strFicheroConfiguracion = strIni;
//   lista.Conectar(ltcs, true, false);              // set up, the control does not sort itself
//   lista.booAgregarColumna("NIF", 1100, 0, true, 0);
//   lista.CargarConfiguracion(strVacio);            // saved widths, when there are any
//   lista.booAgregarFila(fila, "", -1, false, "", false);
//
// Positions, heading indexes and rows count from 1. Widths are twips (the file keeps whole ones).
// The fixed Spanish rule writes and reads numbers ("." between thousands, "," before decimals),
// whatever the machine's settings.
#include "Coleccion.h"

#include <QPointer>
#include <QStandardItemModel>
#include <QString>
#include <QTreeView>
#include <cstdint>

namespace ZJ05_GESCS {

class clsListView {
public:
    clsListView();
    ~clsListView();
    clsListView(const clsListView&) = delete;
    clsListView& operator=(const clsListView&) = delete;

    QString strNombre;
    QString strFicheroConfiguracion;

    // Whether the control sorts its rows itself when its sort column or direction changes.
    void booPermitirOrdenar(bool p_booValor);
    // Binds the control (a QTreeView; anything else is reported under "Conectar"); with
    // p_booInicializar it is set up as a read-only list of whole rows, several selectable. An
    // empty strFicheroConfiguracion becomes "<program folder>/<control's name>.INI".
    void Conectar(QWidget* p_Control, bool p_booInicializar, bool p_booPermitirOrdenar);

    // A row from the values, one per column record in order: an empty value shows as one blank,
    // the values of columns without heading are skipped. With p_booDetectarFtoNumerico a value
    // that is a number with a leading number other than 0 is written "##,##0.00". Bold rows are
    // dark blue. False (after a box "Agregar Fila") on any error, such as more values than columns.
    bool booAgregarFila(const Plataforma::Coleccion& p_colFila, const QString& p_strKey, int32_t p_lngIcono,
                        bool p_booBold, const QString& p_strTag, bool p_booDetectarFtoNumerico);

    // 0 left, 1 right, 2 centre.
    void AlineacionColumna(int32_t p_lngColumna, int32_t p_lngAlineacion);
    void AnchoColumna(int32_t p_lngColumna, int32_t p_lngAncho);

    // A column record with the key "K_<n>" (n counting every column added, from 0) and, when
    // visible, a heading with that key; -1 keeps the default width or alignment, icon 0 none.
    // The first heading is always left-aligned.
    bool booAgregarColumna(const QString& p_strTitulo, int32_t p_lngAncho, int32_t p_lngAlineacion,
                           bool p_booVisible, int32_t p_lngIcono);

    // A click on the heading of that index: sorts by it, reversing the direction when it is the
    // sorted one.
    void ColumnClick(int32_t p_lngCabecera);
    void OrdenarPorColumna(int32_t p_lngColumna, bool p_booInvertirOrden);

    // Appends the position of every selected row, in ascending order.
    bool booElementosSeleccionados(Plataforma::Coleccion& p_colElementos);
    void SeleccionarTodos();
    // An empty p_strFichero stands for strFicheroConfiguracion (and receives it).
    void GuardarConfiguracion(QString& p_strFichero);
    void CargarConfiguracion(QString& p_strFichero);
    void Clear();
    // Selects the row too (the others stay selected) and scrolls it into view.
    void SeleccionarFila(int32_t p_lngFila);
    int32_t lngElementoSeleccionado();
    int32_t lngElementos();

    // The list as lines of text on the current printer: the heading block, one line per row, each
    // heading and cell fitted to its width in characters (p_colAnchuras, by heading index; 0 leaves
    // the column out). Orientation 2 is landscape. The printer's font is its fixed-pitch one.
    void Imprimir(const QString& p_strTitulo, const Plataforma::Coleccion& p_colAnchuras,
                  int32_t p_lngOrientacion, const QString& p_strFont, int32_t p_lngTama);

    // What the control shows.
    QTreeView* Control() const { return m_control; }
    int32_t lngCabeceras() const;
    QString strCabecera(int32_t lngCabecera) const;
    QString strClaveCabecera(int32_t lngCabecera) const;
    // Twips; 0 for a heading the list lacks.
    int32_t lngAnchoColumna(int32_t lngCabecera) const;
    int32_t lngAlineacionColumna(int32_t lngCabecera) const;
    // The text of a cell: 1 the row's text, 2 its first sub-item...
    QString strCelda(int32_t lngFila, int32_t lngCelda) const;
    QString strTagFila(int32_t lngFila) const;
    bool booFilaNegrita(int32_t lngFila) const;
    const Plataforma::Coleccion& colColumnas() const { return m_colColumnas; }
    // The sort column (0: the rows' text) and direction the control holds.
    int32_t lngColumnaOrden() const { return m_lngColumnaOrden; }
    bool booOrdenDescendente() const { return m_booDescendente; }

    // The detection of numbers by the fixed Spanish rule: true, with the value written
    // "##,##0.00" in strFormateado, for a number whose leading number (read with "." as the
    // decimal point) is not 0.
    static bool booFormatoNumerico(const QString& strValor, QString& strFormateado);

private:
    bool booConectado(const QString& strTitulo);
    void AplicarOrden();
    QString strPrefijo() const;

    QPointer<QTreeView> m_control;
    QPointer<QStandardItemModel> m_modelo;
    Plataforma::Coleccion m_colColumnas;
    Plataforma::Coleccion m_colClavesFilas;
    int32_t m_lngContador = 0;
    bool m_booOrdenPropio = false;
    int32_t m_lngColumnaOrden = 0;
    bool m_booDescendente = false;
};

} // namespace ZJ05_GESCS
