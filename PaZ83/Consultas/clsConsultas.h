#pragma once
// The query engine of a query screen, driven by definitions of the definitions database:
// CONSULTA_CAMPOS_SELECCION says which criteria box ("Txt", by index) filters which column of the
// data source (a table or stored query of the working database) with which type and comparison;
// CONSULTA_CAMPOS_SALIDA which columns the result list shows, how they are headed, aligned, sized,
// totalled and printed. The engine also keeps the screen's saved sort order in the main INI file
// (section "Consultas_" and the screen's name: "NumeroCampos", "Campo_n", "Orden_n").
//
//   clsConsultas c;                      // the screen sets the members below, then
//   c.booInicializar(pantalla, lista);   // definitions, checks, sort order, list columns
//   c.booCargarListView(pantalla, lista, -1, false);   // one load per search
//   c.booImprimirListView(pantalla, lista);            // the paged listing of the last load
//   c.OrdenarList(pantalla, lista, 3);                 // a heading click: the rows by column 3
//   c.VaciarCampos(pantalla, lista);                   // the criteria and the list emptied
//   c.Resize(pantalla);                                // after every change of the screen's size
//
// Every criterion reaches SQL as a bound value; the data source and the column names come from
// the definitions (shipped data) and are checked against the data source at initialisation.
#include "BFG_IMP.h"
#include "Coleccion.h"
#include "Moneda.h"
#include "Variante.h"
#include "iFormularioConsulta.h"

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QAbstractItemModel;
class QComboBox;
class QTableView;

namespace ZJ05_GESBAS {
class BaseDatos;
}

namespace PAZ83 {

class clsModeloConsulta;

class clsConsultas {
public:
    clsConsultas();
    // Closes the working database, then the definitions database; errors ignored.
    ~clsConsultas();
    clsConsultas(const clsConsultas&) = delete;
    clsConsultas& operator=(const clsConsultas&) = delete;

    // The screen's selection field definitions, keyed "K_" and the criteria box's index: row
    // collections of trimmed texts (NOMBRE_BD, DESCRIPCION, TIPO_DATO_BD, INDICE, ESPECIAL,
    // OPERADOR), also keyed by column name.
    Plataforma::Coleccion colCamposSeleccion;
    // The output column definitions in ORDEN order, read by position (NOMBRE_BD, DES_CAS,
    // DES_CAS_ABR, DES_EUS, DES_EUS_ABR, ALINEACION, LONGITUD, TIPO_DATO, ANCHURA_PAN,
    // ANCHURA_IMP, TOTALIZAR, INVISIBLE, ORDEN) plus "COL_LIS", the column's number in the list
    // (0 for a hidden one).
    Plataforma::Coleccion colCamposSalida;
    Plataforma::Coleccion colResultadoConsulta;
    // The data source of every query.
    QString strConsultaDatos;
    // The databases as the screen opened them (shared, read-only); the engine owns them from then on.
    std::shared_ptr<ZJ05_GESBAS::BaseDatos> DtbLectura;
    std::shared_ptr<ZJ05_GESBAS::BaseDatos> DtbEscritura;
    // "C" Spanish, "E" Basque.
    QString strIdioma;
    bool booApaisado = true;
    // The INI file of the program folder that keeps the saved sort order.
    QString StrFicheroINI;
    QString strTituloImpreso;
    QString strTituloNumRegs;
    QString strTituloModelo;
    bool booLetraGrande = false;
    std::shared_ptr<iControlConsultas> objControlConsultas;
    // Gives the date and time printed in the listing's page headers.
    std::function<QDateTime()> Reloj;

    bool booInicializar(iFormularioConsulta& p_Form, QTableView& p_objListView);
    // p_lngCodMen: the message of group "PAN" before the row count, -1 for message 62;
    // p_booOrdenar: the sort button ("Cmd" 4) follows the result too.
    bool booCargarListView(iFormularioConsulta& p_Form, QTableView& p_objListView, int32_t p_lngCodMen,
                           bool p_booOrdenar);
    // Appends the first field of every row of the query to the combo (and the second one to the
    // collection, when given) and selects the first entry.
    bool booCargarCombo(QComboBox& p_objComboBox, const QString& p_strSQL,
                        Plataforma::Coleccion* p_colValoresAuxiliares = nullptr);
    // The last load as a paged listing on the printer; false when refused or an error was met.
    bool booImprimirListView(iFormularioConsulta& p_Form, QTableView& p_objListView);
    // The folder of the listing's "PDF" file when neither the installation nor ZJ_CARPETA_PDF
    // names one: "PDF" in the work folder.
    static QString strCarpetaPDFDefecto();
    // Rebuilds the sortable fields from the visible output columns.
    void ObtenerCamposOrdenarPor();

    // Sorts the loaded rows by list column p_intColumna (from 1), each call the other way round
    // (the first one ascending): amount ("IMP") and number ("NUM") columns by value, dates
    // ("FEC") by year, month and day, texts ("TXT") by their character codes; a column of any
    // other type is not sorted. The cells keep their texts.
    void OrdenarList(iFormularioConsulta& p_Form, QTableView& p_objList, int16_t p_intColumna);
    // Empties, in the screen's control order, every criteria box but the special ones, every
    // plain text box, the status line "lblEstado", every list and check box, and selects the
    // option button of highest index of each group; the list ends light yellow.
    void VaciarCampos(iFormularioConsulta& p_Form, QTableView& p_objListView);
    // Empties the collection, then fills it with a new value record of the object at its defaults.
    bool booNUEVO(const QString& p_strOBJConsulta, Plataforma::Coleccion& p_Objeto);
    // Lets the buttons "cmd" follow the right edge, widens the picture boxes, frames, combos,
    // option buttons tagged "E" and lists, moves the picture box "pic" down with the bottom edge
    // and makes the lists taller: in each direction only while the screen is at least its size
    // at initialisation.
    void Resize(iFormularioConsulta& p_Form);
    // The sort-order dialog over the sortable fields; on Accept the order is taken and the list
    // loaded again (p_lngCodMen and p_booOrdenar as booCargarListView takes them). The order is
    // written back to the INI file either way.
    void OrdenarPor(iFormularioConsulta& p_Form, QTableView& p_objListView, int32_t p_lngCodMen,
                    bool p_booOrdenar);

    // The PDF file of the last listing printed on the "PDF" printer.
    const QString& strFicheroImpreso() const { return m_strFicheroImpreso; }

private:
    friend struct AccesoPruebasConsultas;

    // A statement of the criteria: "?" for every value, the values in order.
    struct SentenciaConsulta {
        QString strSQL;
        QString strRecuento; // the number of rows it selects
        std::vector<Plataforma::Variante> valores;
    };
    // A column total of the last load, by the output definition's position (from 1).
    struct TotalColumna {
        int32_t lngPosicion = 0;
        QString strDescripcion;
        Plataforma::Moneda curValor;
        bool booDesbordado = false;
    };

    bool booGenerarConsulta(iFormularioConsulta& p_Form, SentenciaConsulta& p_Sentencia);
    bool booComprobarCampos(iFormularioConsulta& p_Form);
    bool booExisteTablaConsulta();
    void ConfigurarListView(iFormularioConsulta& p_Form, QTableView& p_objListView);
    QString strAjustarCadena(const QString& p_strCadena, int32_t p_lngAncho, const QString& p_strAlineacion);
    static void CompletarTotalesAdicionales(Plataforma::Coleccion& p_colTotales);
    static bool booTieneTipo(const Plataforma::Coleccion& p_colTotal);
    bool booExisteCampoSeleccion(int32_t p_intIndice) const;
    // Reads the saved order of the section again into colOrdenConsulta.
    void LeerOrdenConsulta(const QString& p_strSeccion);
    // The position (from 1) of the output definition of list column p_intColumna; -1 when none.
    int16_t intIdxColSalida(int16_t p_intColumna) const;

    // Printing: the page geometry (lines a page, pages) with the date and time of the headers,
    // a page's header of p_lngAncho characters, the foot, and one line.
    void intTotalHojas(int32_t p_lngFilas, int32_t p_lngTamaño, int32_t& p_lngLineasHoja,
                       int32_t& p_lngTotalHojas, QString& p_strFecha, QString& p_strHora);
    void ImprimirCabecerasPagina(const QAbstractItemModel& p_Lista, int32_t p_lngHoja,
                                 int32_t p_lngTotalHojas, const QString& p_strFecha, const QString& p_strHora,
                                 int32_t p_lngTamaño, int32_t p_lngAncho);
    void ImprimirPiePagina(int32_t p_lngTamaño, int32_t p_lngAncho);
    void Imprimir(const QString& p_strLinea, int32_t p_lngTamaño);

    // The output definition at a position (from 1), or null.
    std::shared_ptr<Plataforma::Coleccion> Salida(int32_t lngPosicion) const;
    clsModeloConsulta& Modelo();

    // The screen's size in twips at initialisation and at the last layout change (32 bits: a
    // maximised screen may be wider than 16 bits of twips hold).
    int32_t intAltoMinimo = 0;
    int32_t intAnchoMinimo = 0;
    int32_t intAltoAnterior = 0;
    int32_t intAnchoAnterior = 0;
    std::vector<TotalColumna> m_totales;
    std::shared_ptr<Plataforma::Coleccion> colTotalesAdicionales;
    bool booAnchuraExcedida = false;
    int32_t lngTotalRegistros = 0;
    // The saved sort order: entries "CAMPO", "TIPO_ORDEN" in priority order.
    Plataforma::Coleccion colOrdenConsulta;
    // Fields offered for sorting: "CAMPO", "DESCRIPCION".
    Plataforma::Coleccion colCamposOrdenables;

    std::unique_ptr<clsModeloConsulta> m_modelo;
    BFG_IMP::clsImpresora m_Impresora;
    bool m_booLineaPerdida = false;
    QString m_strFicheroImpreso;
};

} // namespace PAZ83
