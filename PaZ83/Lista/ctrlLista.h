#pragma once
// The program's list control: the rows of one query of the working database as a paged list.
//
// Parts (places and sizes in twips, as the host windows give them): the list grid grdLista
// with the paging scroll bar scbLista, the one-row grid grdSelec of the selected record, the
// record-count frame fraNumReg with its labels lblNReg (0 caption, 1 count) and the buttons
// cmdBuscar, cmdOrden and cmdImprimirLista. Only the records of one window are ever read:
// the query is held by a clsConsultaLista and each move of the window reads that window.
//
// The buttons are the control's own: find (a modeless dialog the control serves while it is
// open), sort order (a modal dialog; the order is kept per list in the program's INI file,
// section "CONF_" and the list's name) and printing (every record, as a fixed-pitch listing).
//
// A host sets it up in this order: FicheroINI, objFormulario, Idioma, AddControlDependiente,
// BDRead, BDWrite, Rows, VisibleNReg, VisibleSel; then ConfigurarLista with the list's name;
// then strSQLWhere where the list is filtered; then CargarDatos. After changing data it calls
// CargarDatos again and Posicionar to bring a record into view, and Terminar when it closes.
#include "BaseDatos.h"
#include "Coleccion.h"
#include "clsConsultaLista.h"
#include "clsControlLista.h"

#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

class QFrame;
class QLabel;
class QScrollBar;
class QToolButton;

namespace ZJ05_GESPAN {
class ctrlGridFlex;
}

namespace PAZ83 {

class clsImpresoraLista;
class frmListaBuscar;

class ctrlLista : public QWidget {
    Q_OBJECT
public:
    // Created with the design size (5835 x 2970) and the defaults of a host that stores
    // nothing; a host applies what it stores with LeerPropiedades.
    explicit ctrlLista(QWidget* parent = nullptr);
    ~ctrlLista() override;

    // --- Stored properties -------------------------------------------------------------------
    // The host window's stored properties (a collection of values keyed by name), read in
    // their order, each through its property; absent names take their defaults. BDRead and
    // BDWrite are never stored: reading the properties clears them, so a host reads the
    // properties first (the list windows store WidthLista and HeightLista only).
    void LeerPropiedades(const Plataforma::Coleccion& bolsa);
    // The kept values that differ from their defaults, by name.
    void EscribirPropiedades(Plataforma::Coleccion& bolsa) const;
    // The defaults of a newly placed control.
    void InicializarPropiedades();

    // --- Loading and the data window --------------------------------------------------------
    void CargarDatos();
    void Clear();
    QString strSQLSelect() const { return m_strSQLSelect; }
    void setStrSQLSelect(const QString& New_strSQLSelect) { m_strSQLSelect = New_strSQLSelect; }
    QString strSQLWhere() const { return m_strSQLWhere; }
    // A condition without "?"; it replaces the condition and its values.
    void setStrSQLWhere(const QString& New_strSQLWhere) { setStrSQLWhere(New_strSQLWhere, {}); }
    // A condition whose "?" take these values, in order: no value the host filters by (a NIF
    // typed or stored) ever enters the text of a statement.
    void setStrSQLWhere(const QString& New_strSQLWhere, std::vector<Plataforma::Variante> valores) {
        m_strSQLWhere = New_strSQLWhere;
        m_valoresSQLWhere = std::move(valores);
    }
    const std::vector<Plataforma::Variante>& valoresSQLWhere() const { return m_valoresSQLWhere; }
    int32_t lngNumRegistros() const;
    QString strNumRegistros() const;
    void setStrNumRegistros(const QString& New_strNumRegistros);

    // --- Columns and layout ----------------------------------------------------------------
    void ConfigurarLista(const QString& p_strNombre,
                         const QString& p_strDefGListasTabla = QStringLiteral("DefGListas"));
    std::shared_ptr<Plataforma::Coleccion> Definicion() const { return m_colDefinicion; }
    void setDefinicion(std::shared_ptr<Plataforma::Coleccion> New_Definicion) {
        m_colDefinicion = std::move(New_Definicion);
    }
    QString Idioma() const { return m_strIdioma; }
    void setIdioma(const QString& New_Idioma);
    int32_t WidthLista() const { return m_lngWidthLista; }
    void setWidthLista(int32_t New_WidthLista);
    int32_t HeightLista() const { return m_lngHeightLista; }
    void setHeightLista(int32_t New_HeightLista);
    bool VisibleSel() const { return m_booVisibleSel; }
    void setVisibleSel(bool New_VisibleSel);
    bool VisibleNReg() const { return m_booVisibleNReg; }
    void setVisibleNReg(bool New_VisibleNReg);
    bool VisibleBuscar() const { return m_booVisibleBuscar; }
    void setVisibleBuscar(bool p_booVisibleBuscar);
    bool VisibleOrdenar() const { return m_booVisibleOrdenar; }
    void setVisibleOrdenar(bool p_booVisibleOrdenar);
    bool VisibleImprimir() const { return m_booVisibleImprimir; }
    void setVisibleImprimir(bool p_booVisibleImprimir);

    // --- Selection and positioning ----------------------------------------------------------
    // Selects the whole row p_lngNum + fixed rows - 1 of one of the control's grids.
    void SeleccionarFilaGrid(ZJ05_GESPAN::ctrlGridFlex& p_Grid, int32_t p_lngNum);
    // Brings into view and selects the first record whose key columns equal the given values
    // (those of the selected record or of a neighbour when p_colValores is unset or empty).
    void Posicionar(const std::shared_ptr<Plataforma::Coleccion>& p_colValores);
    std::shared_ptr<Plataforma::Coleccion> colClaves() const { return m_colClaves; }
    void setColClaves(std::shared_ptr<Plataforma::Coleccion> p_colClaves) {
        m_colClaves = std::move(p_colClaves);
    }
    std::shared_ptr<Plataforma::Coleccion> colElementoSeleccionado() const {
        return m_colElementoSeleccionado;
    }
    void setColElementoSeleccionado(std::shared_ptr<Plataforma::Coleccion> col) {
        m_colElementoSeleccionado = std::move(col);
    }
    std::shared_ptr<Plataforma::Coleccion> colElementoSiguiente() const { return m_colElementoSiguiente; }
    void setColElementoSiguiente(std::shared_ptr<Plataforma::Coleccion> col) {
        m_colElementoSiguiente = std::move(col);
    }
    std::shared_ptr<Plataforma::Coleccion> colElementoAnterior() const { return m_colElementoAnterior; }
    void setColElementoAnterior(std::shared_ptr<Plataforma::Coleccion> col) {
        m_colElementoAnterior = std::move(col);
    }
    // Appends the name of every key column, without keys.
    void InicializarColeccionSeleccion(Plataforma::Coleccion& p_colSeleccion) const;
    // Replaces (or adds at the end) the item p_strClave by p_strValor as text.
    static void ModificarCampoElementoSel(Plataforma::Coleccion& p_colSeleccion, const QString& p_strClave,
                                          const QString& p_strValor);
    // A cell of grdLista; -1 is the current row or column.
    QString TextMatrix(int32_t p_lngRow, int32_t p_lngCol) const;
    void setTextMatrix(int32_t p_lngRow, int32_t p_lngCol, const QString& p_strTexto);
    int32_t FirstRow() const { return m_lngFirstRow; }
    int32_t LastRow() const { return m_lngLastRow; }
    int32_t FilaSeleccionada() const;
    QWidget* objFormulario() const { return m_objFormulario; }
    void setObjFormulario(QWidget* p_objFormulario) { m_objFormulario = p_objFormulario; }
    void AddControlDependiente(const QString& p_strNombre, int16_t p_intIndex);
    void Terminar();

    // --- Sort order ----------------------------------------------------------------------------
    // The list's order: the one saved for the list in the INI file when there is one, else the
    // one last set (unset until then). Every read of a saved order gives a new collection.
    std::shared_ptr<Plataforma::Coleccion> Orden();
    // Keeps the order (unset: none) and, once the user has opened the sort dialog, saves it.
    void setOrden(std::shared_ptr<Plataforma::Coleccion> p_colOrden);
    // A host's default order: appends (p_strCampo, p_strTipoOrden) to p_colOrden (a new order
    // when unset) and makes it the list's order; refused when the INI file switches the
    // list's defaults off (section "CONFIGURACIONLISTAS").
    bool booEstablecerOrden(const QString& p_strCampo, std::shared_ptr<Plataforma::Coleccion>& p_colOrden,
                            const QString& p_strTipoOrden);
    QString FicheroINI() const { return m_strFicheroINI; }
    void setFicheroINI(const QString& p_strFichIni) { m_strFicheroINI = p_strFichIni; }
    // One value of an INI file, at most 254 characters; the default when it is absent.
    QString INI_strLeerString(const QString& p_fichero, const QString& p_seccion, const QString& p_entrada,
                              const QString& p_defecto) const;
    // Writes one value; non-zero on success.
    int16_t INI_intEscribirString(const QString& p_fichero, const QString& p_seccion,
                                  const QString& p_entrada, const QString& p_valor) const;
    bool booGuardarOrden() const { return m_booGuardarOrden; }
    // The ORDER BY list of the query last opened in an order ("" without one).
    QString strOrdenConsulta() const { return m_strOrdenConsulta; }

    // --- Find ------------------------------------------------------------------------------------
    // The open find dialog, or none.
    frmListaBuscar* frmBusqueda() const;
    QString strBusqueda() const { return m_strBusqueda; }
    int16_t intCampoBusqueda() const { return m_intCampoBusqueda; }
    int16_t intCoincidirBusqueda() const { return m_intCoincidirBusqueda; }
    // One search of the text in the field (a field of the query), from the first record or
    // from the one after the current record; the record found is shown and selected. Nothing
    // found changes nothing.
    void Buscar(const QString& strTexto, const QString& strCampo, int16_t intCoincidir, bool booSiguiente);
    // How a field matches: mode 0 the position of the text in the field (0 absent), modes 1
    // (whole field) and 2 (start of the field) 1 or 0. Blanks around and case are ignored.
    static int16_t intBuscarCadena(const QString& strBusqueda, const QString& strCampo, int16_t intCoincidir);
    // Waits, processing window events, while the dialog's Estado is intEstado (or until it goes).
    static void EsperarEstado(frmListaBuscar* dlg, int16_t intEstado);

    // --- Printing -------------------------------------------------------------------------------
    QString strTituloImpresion() const { return m_strTituloImpresion; }
    void setStrTituloImpresion(const QString& s) { m_strTituloImpresion = s; }
    QString strSubTituloImpresion() const { return m_strSubTituloImpresion; }
    void setStrSubTituloImpresion(const QString& s) { m_strSubTituloImpresion = s; }
    QString strTituloModelo() const { return m_strTituloModelo; }
    void setStrTituloModelo(const QString& s) { m_strTituloModelo = s; }
    int16_t intTamañoFuenteImpresion() const { return m_intTamañoFuenteImpresion; }
    void setIntTamañoFuenteImpresion(int16_t n) { m_intTamañoFuenteImpresion = n; }
    // 0 landscape, anything else portrait.
    int32_t TipoImpresion() const { return m_lngTipoImpresion; }
    void setTipoImpresion(int32_t n) { m_lngTipoImpresion = n; }
    // Field names of the columns to total; unset or empty: no totals.
    std::shared_ptr<Plataforma::Coleccion> colTotalesImpresion() const { return m_colTotalesImpresion; }
    void setColTotalesImpresion(std::shared_ptr<Plataforma::Coleccion> c) {
        m_colTotalesImpresion = std::move(c);
    }
    // The printer of the listings (empty: the program's current one, see clsImpresoraLista).
    QString strImpresora() const { return m_strImpresora; }
    void setStrImpresora(const QString& s) { m_strImpresora = s; }
    // The PDF file of the last listing sent to the "PDF" printer.
    QString strFicheroImpreso() const { return m_strFicheroImpreso; }

    // --- Design-time properties -------------------------------------------------------------
    int16_t SmallChange() const { return m_intSmallChange; }
    void setSmallChange(int16_t New_SmallChange);
    int32_t SelectionMode() const { return m_lngSelectionMode; }
    void setSelectionMode(int32_t New_SelectionMode);
    int32_t ScrollBars() const { return m_lngScrollBars; }
    void setScrollBars(int32_t New_ScrollBars);
    int32_t RowsHeight() const { return m_lngRowsHeight; }
    void setRowsHeight(int32_t New_RowsHeight);
    int16_t MousePointer() const { return m_intMousePointer; }
    void setMousePointer(int16_t New_MousePointer);
    int16_t LargeChange() const { return m_intLargeChange; }
    void setLargeChange(int16_t New_LargeChange);
    int16_t Index() const { return m_intIndex; }
    void setIndex(int16_t New_index) { m_intIndex = New_index; }
    int32_t HighLight() const { return m_lngHighLight; }
    void setHighLight(int32_t New_HighLight);
    // Colours as the window system gives them: 0x00BBGGRR, or 0x80000000 plus a system colour.
    int32_t ForeColorSel() const { return m_lngForeColorSel; }
    void setForeColorSel(int32_t New_ForeColorSel);
    int32_t ForeColorFixed() const { return m_lngForeColorFixed; }
    void setForeColorFixed(int32_t New_ForeColorFixed);
    int32_t ForeColor() const { return m_lngForeColor; }
    void setForeColor(int32_t New_ForeColor);
    int32_t BackColorSel() const { return m_lngBackColorSel; }
    void setBackColorSel(int32_t New_BackColorSel);
    int32_t BackColorFixed() const { return m_lngBackColorFixed; }
    void setBackColorFixed(int32_t New_BackColorFixed);
    int32_t BackColor() const { return m_lngBackColor; }
    void setBackColor(int32_t New_BackColor);
    int32_t FixedRows() const { return m_lngFixedRows; }
    void setFixedRows(int32_t New_FixedRows);
    int32_t FixedCols() const { return m_lngFixedCols; }
    void setFixedCols(int32_t New_FixedCols);
    bool Enabled() const { return m_booEnabled; }
    void setEnabledLista(bool New_Enabled);
    int32_t ColsWidth() const { return m_lngColsWidth; }
    void setColsWidth(int32_t New_ColsWidth);
    int32_t ColWidth(int32_t p_lngCol) const;
    void setColWidth(int32_t p_lngCol, int32_t New_ColWidth);
    std::shared_ptr<ZJ05_GESBAS::BaseDatos> BDRead() const { return m_BDRead; }
    void setBDRead(std::shared_ptr<ZJ05_GESBAS::BaseDatos> New_BDRead) { m_BDRead = std::move(New_BDRead); }
    std::shared_ptr<ZJ05_GESBAS::BaseDatos> BDWrite() const { return m_BDWrite; }
    void setBDWrite(std::shared_ptr<ZJ05_GESBAS::BaseDatos> New_BDWrite) {
        m_BDWrite = std::move(New_BDWrite);
    }
    int32_t Row() const { return m_lngRow; }
    void setRow(int32_t New_Row);
    int32_t Col() const { return m_lngCol; }
    void setCol(int32_t New_Col);
    int32_t ColSel() const { return m_lngColSel; }
    void setColSel(int32_t New_ColSel);
    int32_t RowSel() const { return m_lngRowSel; }
    void setRowSel(int32_t New_RowSel);
    int32_t Cols() const { return m_lngCols; }
    void setCols(int32_t New_Cols);
    int32_t Rows() const { return m_lngRows; }
    void setRows(int32_t New_Rows);
    int32_t LeftCol() const;
    void setLeftCol(int32_t p_New_LeftCol);
    int16_t ColAlignment(int32_t p_lngCol) const;
    void setColAlignment(int32_t p_lngCol, int16_t p_intAlign);

    // --- Routines the other parts of the control use -----------------------------------------
    // Fills the window: from the scroll position (booMover) or from the current record.
    void CargarElementos(bool booMover, const std::shared_ptr<Plataforma::Coleccion>& colOrden);
    // Appends to the collection the header text of every column of the grid with a width and a
    // non-empty header; false after an error.
    bool booObtenerCamposVisibles(ZJ05_GESPAN::ctrlGridFlex& grid, Plataforma::Coleccion& colCampos);
    // Type class of a field: 0 text (and anything unknown), 1 numeric, 2 date, 3 amount, 4 percentage.
    int16_t booTipo(const QString& strCampo) const;
    // The first lngCuantos records (-1: all) as row value collections; unset on failure.
    std::shared_ptr<Plataforma::Coleccion> colCopiarRegistros(int32_t lngCuantos);
    // The record last read into an element collection (1-based; 0 none).
    int32_t lngRegistroActual() const { return m_lngRegistroActual; }
    const clsConsultaLista& Consulta() const { return m_consulta; }
    QString strNombreLista() const { return m_strNombreLista; }
    QString strSufijoIdioma() const { return m_strSufijoIdioma; }
    int16_t intDesplazamientoIdioma() const { return m_intDesplazamientoIdioma; }
    int32_t lngAnchoTotal() const { return m_lngAnchoTotal; }
    bool booPaginado() const { return m_booPaginado; }
    int32_t lngFilasVisibles() const;
    int32_t lngPosicionSeleccionada() const { return m_lngPosicionSeleccionada; }
    std::shared_ptr<Plataforma::Coleccion> colPagina() const { return m_colPagina; }

    // The control's size in twips (a host places it with EstablecerTamaño).
    int32_t lngAncho() const { return m_lngAncho; }
    int32_t lngAlto() const { return m_lngAlto; }
    void EstablecerTamaño(int32_t lngAncho, int32_t lngAlto);
    // Place and size of one of the control's parts, in twips.
    QRect rcTwips(const QWidget* parte) const;

    ZJ05_GESPAN::ctrlGridFlex& grdLista() const { return *m_grdLista; }
    ZJ05_GESPAN::ctrlGridFlex& grdSelec() const { return *m_grdSelec; }
    QScrollBar& scbLista() const { return *m_scbLista; }
    QToolButton& cmdBuscar() const { return *m_cmdBuscar; }
    QToolButton& cmdOrden() const { return *m_cmdOrden; }
    QToolButton& cmdImprimirLista() const { return *m_cmdImprimirLista; }
    QFrame& fraNumReg() const { return *m_fraNumReg; }
    QLabel& lblNReg(int i) const { return i == 0 ? *m_lblNReg0 : *m_lblNReg1; }

signals:
    // Mouse and key arguments as the grid gives them (buttons 1 left, 2 right, 4 middle; shift
    // 1 Shift, 2 Ctrl, 4 Alt; key codes of the window system; positions in twips). A handler
    // that sets KeyCode or KeyAscii to 0 swallows the key.
    void MouseUp(int16_t& Button, int16_t& Shift, float& X, float& Y);
    void MouseMove(int16_t& Button, int16_t& Shift, float& X, float& Y);
    void MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y);
    void KeyUp(int16_t& KeyCode, int16_t& Shift);
    void KeyPress(int16_t& KeyAscii);
    void KeyDown(int16_t& KeyCode, int16_t& Shift);
    void DblClick();
    void Click();
    void HScroll();
    void BeforePrint();
    void VScroll();
    // Before a data row is written: the row's values keyed by field name, then "K_CLAVE" (the
    // record number). The handler may change values in place, empty or unset the row.
    void BeforeShow(std::shared_ptr<Plataforma::Coleccion>& colFila);

public:
    // The buttons' handlers.
    void cmdBuscar_Click();
    void cmdOrden_Click();
    void cmdImprimirLista_Click();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    struct Parte {
        QWidget* widget = nullptr;
        QRect rc; // twips
    };

    // Layout.
    void Inicializar();
    void Colocar(Parte& parte);
    void MoverParte(Parte& parte, int32_t dx, int32_t dy);
    void CambiarAltoControl(int32_t lngAlto);
    void ActualizarPosicionBotones(bool booRegistrar, int32_t lngDesplazamiento);
    void ColocarBotones();
    void EncuadrarControlLista();
    void RedimensionarLista(bool booAltura);
    void AjustarBarraHorizontal();
    int32_t lngPosicionBoton(const QString& strClave) const;

    // Definition.
    // The list's columns and, in colClaves, its key fields; null on failure.
    std::shared_ptr<Plataforma::Coleccion>
    colObtenerDefinicion(const QString& strNombre, const QString& strTabla,
                         std::shared_ptr<Plataforma::Coleccion>& colClaves);
    void CargarCabecera();
    static QString AlinearColumna(const QString& strAlineacion);
    std::shared_ptr<clsControlLista> Columna(int32_t lngPosicion) const;

    // Data window.
    bool booAbrirConsulta(const QString& strOrden, ZJ05_GESBAS::ErrorBD& error);
    QString strConstruirSelect() const;
    void RellenarGrid(int32_t lngPrimero);
    std::shared_ptr<Plataforma::Coleccion> colDatos(const RegistroLista& reg) const;
    QString strTextoCelda(int32_t lngColumna, const Plataforma::Variante& valor) const;
    const RegistroLista* pRegistro(int32_t lngNumero);
    bool booLeerBloque(int32_t lngDesde, int32_t lngHasta);
    void ActivarResalte();
    void DesactivarResalte();
    void DeshabilitarControlLista();
    void HabilitarControlLista();
    void ValidarUltimoRegistro();
    void TeclaPaginacion(int16_t intTecla);
    void CursorFueraDePagina(bool booArriba);
    void scbLista_Change(int lngValor);
    void scbLista_Accion(int lngAccion);
    void FijarValorScroll(int32_t lngValor);
    void FijarValorScrollSinEvento(int32_t lngValor);
    std::shared_ptr<Plataforma::Coleccion>
    colValoresPosicion(const std::shared_ptr<Plataforma::Coleccion>& p) const;

    // Selection.
    void ActualizarGridSeleccion();
    void ValidarRowSel();
    void InicializarColecciones();
    std::shared_ptr<Plataforma::Coleccion> RellenarElemento(int32_t lngNumero);
    void RellenarElementos(int32_t lngPosicion);
    void grdLista_SelChange();
    void grdLista_Click(const QPoint& punto);
    void BuscarPosicion(const std::vector<CondicionClave>& criterio);
    void HabilitarControlesDependientes(bool booHabilitar);

    // Sort order.
    std::shared_ptr<Plataforma::Coleccion> ObtenerColeccionINI(int16_t intCuantos);
    void Ordenar(const std::shared_ptr<Plataforma::Coleccion>& colOrden);
    QString strSeccionOrden() const { return QStringLiteral("CONF_") + m_strNombreLista; }
    bool booAvisarSinFicheroINI() const;

    // Find: the text a field of a record is compared as.
    QString strTextoComparado(const RegistroLista& reg, int32_t lngCampo, int16_t intClase) const;

    // Printing. False when the listing could not be printed whole (the user has been told why).
    bool ImprimirRegistros(const QString& strTitulo, const QString& strSubTitulo, const QString& strModelo,
                           ZJ05_GESPAN::ctrlGridFlex& grid, bool booApaisado, int16_t intTamaño,
                           const std::shared_ptr<Plataforma::Coleccion>& colTotales);
    void ImprimirTitulo(clsImpresoraLista& impresora, const QString& strTitulo, const QString& strSubTitulo,
                        const QString& strModelo, bool booNegrita, const QString& strLinea,
                        int16_t intTamaño);
    QString strCarpetaPDFDefecto() const;

    // Keys and mouse from the grid.
    bool booTeclaPulsada(QKeyEvent* evento);
    bool booTeclaSoltada(QKeyEvent* evento);
    void EventoRaton(QEvent* evento);

    QColor Color(int32_t lngColor) const;
    void AplicarColores();

    // Parts.
    QToolButton* m_cmdBuscar = nullptr;
    QToolButton* m_cmdOrden = nullptr;
    QToolButton* m_cmdImprimirLista = nullptr;
    ZJ05_GESPAN::ctrlGridFlex* m_grdLista = nullptr;
    QScrollBar* m_scbLista = nullptr;
    ZJ05_GESPAN::ctrlGridFlex* m_grdSelec = nullptr;
    QFrame* m_fraNumReg = nullptr;
    QLabel* m_lblNReg0 = nullptr;
    QLabel* m_lblNReg1 = nullptr;
    Parte m_pBuscar, m_pOrden, m_pImprimir, m_pLista, m_pScroll, m_pSelec, m_pNumReg, m_pNReg0, m_pNReg1;

    // Control size, twips.
    int32_t m_lngAncho = 5835;
    int32_t m_lngAlto = 2970;
    bool m_booCambiandoTamaño = false;

    // Language.
    QString m_strIdioma;
    QString m_strSufijoIdioma;
    int16_t m_intDesplazamientoIdioma = 0;

    // Columns.
    std::shared_ptr<Plataforma::Coleccion> m_colDefinicion;
    std::shared_ptr<Plataforma::Coleccion> m_colClaves;
    QString m_strNombreLista;
    int32_t m_lngAnchoTotal = 0;

    // Layout state.
    Plataforma::Coleccion m_colPosicionBotones;
    bool m_booVisibleBuscar = true;
    bool m_booVisibleOrdenar = true;
    bool m_booVisibleImprimir = true;
    bool m_booBotonesOcultos = false;
    bool m_booVisibleSel = true;
    bool m_booVisibleNReg = true;
    int32_t m_lngWidthLista = 5535;
    int32_t m_lngHeightLista = 1725;
    int32_t m_lngAlturaInicial = 0;
    bool m_booRedimensionar = true;
    int32_t m_lngAlturaAnterior = 0;

    // Stored properties.
    int16_t m_intSmallChange = 1;
    int32_t m_lngSelectionMode = 0;
    int32_t m_lngScrollBars = 0;
    int32_t m_lngRowsHeight = 225;
    int16_t m_intMousePointer = 0;
    int16_t m_intLargeChange = 1;
    int16_t m_intIndex = 0;
    int32_t m_lngHighLight = 0;
    int32_t m_lngForeColorSel = 0;
    int32_t m_lngForeColorFixed = 0;
    int32_t m_lngForeColor = 0;
    int32_t m_lngBackColorSel = 0;
    int32_t m_lngBackColorFixed = 0;
    int32_t m_lngBackColor = 0;
    int32_t m_lngFixedRows = 1;
    int32_t m_lngFixedCols = 0;
    bool m_booEnabled = true;
    int32_t m_lngColsWidth = 750;
    QString m_strSQLSelect;
    int32_t m_lngRow = 0;
    int32_t m_lngCol = 0;
    int32_t m_lngCols = 7;
    int32_t m_lngRows = 7;
    int32_t m_lngColSel = 0;
    int32_t m_lngRowSel = 0;
    std::shared_ptr<ZJ05_GESBAS::BaseDatos> m_BDRead;
    std::shared_ptr<ZJ05_GESBAS::BaseDatos> m_BDWrite;

    // Data window.
    clsConsultaLista m_consulta;
    QString m_strSQLWhere;
    std::vector<Plataforma::Variante> m_valoresSQLWhere;
    std::shared_ptr<Plataforma::Coleccion> m_colPagina;
    int32_t m_lngPosicionSeleccionada = 0;
    bool m_booPaginado = true;
    bool m_booRestaurarLista = false;
    int32_t m_lngFilasGuardadas = 0;
    bool m_booVisibleSelGuardado = true;
    bool m_booVisibleNRegGuardado = true;
    bool m_booIgnorarScroll = false;
    bool m_booPosicionando = false;
    bool m_booPaginaPorBarra = false;
    int32_t m_lngUltimoValorScroll = 0;
    int32_t m_lngFirstRow = 2;
    int32_t m_lngLastRow = 0;
    std::vector<RegistroLista> m_bloque;       // the records of the window last read, in order
    std::vector<RegistroLista> m_bloqueSuelto; // the records last read around one record
    int32_t m_lngRegistroActual = 0;

    // Selection.
    std::shared_ptr<Plataforma::Coleccion> m_colElementoSeleccionado;
    std::shared_ptr<Plataforma::Coleccion> m_colElementoSiguiente;
    std::shared_ptr<Plataforma::Coleccion> m_colElementoAnterior;
    std::shared_ptr<Plataforma::Coleccion> m_colControlesDependientes;
    QPointer<QWidget> m_objFormulario;
    bool m_booEnSelChange = false;
    int32_t m_lngPosicionEncontrada = 0;
    bool m_booTerminado = false;

    // Sort order.
    QString m_strFicheroINI;
    std::shared_ptr<Plataforma::Coleccion> m_colOrden;
    std::shared_ptr<Plataforma::Coleccion> m_colCamposOrdenables;
    bool m_booGuardarOrden = false;
    QString m_strOrdenConsulta; // the ORDER BY of the query in force

    // Find.
    QString m_strBusqueda;
    int16_t m_intCampoBusqueda = 0;
    int16_t m_intCoincidirBusqueda = 0;
    QPointer<frmListaBuscar> m_frmBusqueda;

    // Printing.
    QString m_strTituloImpresion;
    QString m_strSubTituloImpresion;
    QString m_strTituloModelo;
    int16_t m_intTamañoFuenteImpresion = 0;
    int32_t m_lngTipoImpresion = 0;
    std::shared_ptr<Plataforma::Coleccion> m_colTotalesImpresion;
    QString m_strImpresora;
    QString m_strFicheroImpreso;
};

} // namespace PAZ83
