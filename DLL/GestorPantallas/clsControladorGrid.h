#pragma once
// The grid controller: binds one flex grid of a list window to a one-table connection of the SQL
// manager. Each load builds the connection's query from the filter conditions and an order,
// reads the rows through the storage object, keeps one value record per row in Datos (query
// order), fills the grid (a header of property descriptions in strIdioma, one formatted row per
// record through the screen interface named after the item), selects again the record asked
// for and enables the window's dependent controls only while the grid holds rows. It also
// prints the loaded list as a fixed-pitch listing.
//
//   clsControladorGrid ctl;
//   ctl.AddColumna(1, 0, 0);                       // hide the first column
//   ctl.AddControlDependiente("cmdModificar", -1);
//   ctl.AddCampoSeleccion(1);
//   ctl.Inicializar(gp, gestorSQL, origen, objetos, ventana, "LISTA_X", "X", "C", grid);
//   ctl.strIdioma = "E";
//   ctl.ValoresSeleccion_RESET();
//   ctl.ValoresSeleccion_ADD(Variante(QString("12345678Z")));
//   ctl.CargarGrid(orden);                          // then Datos, lngFilas, lngFilaSeleccionada
//
// The item name is at once the business object of the records, the screen interface whose
// bindings format a row (the same properties in the same order) and the key under which a
// record is handed on. The SQL manager is called by member name (any class with
// strNombreCampoBas, booGenerarCONSULTA and booBAS_MEM of the SQL manager's shape); the
// storage object through IOrigenDatos. The controller keeps references: every one of them
// must outlive it. Failures are shown in information boxes titled as each operation's.
#include "Coleccion.h"
#include "IOrigenDatos.h"
#include "Variante.h"
#include "ctrlGridFlex.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>

namespace ZJ05_GESOBJ {
class clsgestorObjetos;
}

namespace ZJ05_GESPAN {

class clsGestorPantallas;

// What the controller asks of the SQL manager.
class IGestorConexionesSQL {
public:
    virtual ~IGestorConexionesSQL() = default;
    virtual QString strNombreCampoBas(const QString& p_strConexion, const QString& p_strObjeto,
                                      const QString& p_strPropiedad) const = 0;
    virtual bool booGenerarCONSULTA(const QString& p_strConexion, const Plataforma::Coleccion& p_Valores,
                                    const Plataforma::Coleccion& p_CamposOrden,
                                    const Plataforma::Coleccion& p_CamposWhere,
                                    const ZJ05_GESOBJ::clsgestorObjetos& p_GestorObjetos,
                                    QString& p_strSQL) const = 0;
    virtual bool booBAS_MEM(const QString& p_strConexion, const Plataforma::Coleccion& p_BAS,
                            Plataforma::Coleccion& p_MEM,
                            const ZJ05_GESOBJ::clsgestorObjetos& p_GestorObjetos) const = 0;
};

// Any SQL manager of that shape, reached by its members' names.
template <class TGestorSQL> class AdaptadorConexionesSQL final : public IGestorConexionesSQL {
public:
    explicit AdaptadorConexionesSQL(const TGestorSQL& gestor) : m_gestor(gestor) {}
    QString strNombreCampoBas(const QString& c, const QString& o, const QString& p) const override {
        return m_gestor.strNombreCampoBas(c, o, p);
    }
    bool booGenerarCONSULTA(const QString& c, const Plataforma::Coleccion& v, const Plataforma::Coleccion& o,
                            const Plataforma::Coleccion& w, const ZJ05_GESOBJ::clsgestorObjetos& g,
                            QString& s) const override {
        return m_gestor.booGenerarCONSULTA(c, v, o, w, g, s);
    }
    bool booBAS_MEM(const QString& c, const Plataforma::Coleccion& b, Plataforma::Coleccion& m,
                    const ZJ05_GESOBJ::clsgestorObjetos& g) const override {
        return m_gestor.booBAS_MEM(c, b, m, g);
    }

private:
    const TGestorSQL& m_gestor;
};

class clsControladorGrid {
public:
    clsControladorGrid();
    ~clsControladorGrid();
    clsControladorGrid(const clsControladorGrid&) = delete;
    clsControladorGrid& operator=(const clsControladorGrid&) = delete;

    // The value records of the last load (collections), one per data row, in query order.
    Plataforma::Coleccion Datos;
    // Language of the headers and cells: "E" Basque, anything else Spanish.
    QString strIdioma = QStringLiteral("C");
    // Where ImprimirFlexGrid prints: the printer (empty: the default one) and the folder of the
    // "PDF" printer's files when ZJ_CARPETA_PDF does not name one (empty: "PDF" in the program
    // folder).
    QString strImpresora;
    QString strCarpetaPDF;
    // The PDF file of the last listing printed on the "PDF" printer.
    QString strFicheroImpreso() const { return m_strFicheroImpreso; }

    void ValoresSeleccion_ADD(const Plataforma::Variante& p_varValor);
    void ValoresSeleccion_RESET();
    void AddColumna(int32_t p_lngColumna, int32_t p_lngAncho, int32_t p_lngAlineacion);

    template <class TGestorSQL>
    void Inicializar(clsGestorPantallas& p_GestorPantallas, const TGestorSQL& p_GestorConexionesSQL,
                     ZJ05_GESOBJ::IOrigenDatos& p_GestorAlmacenamiento,
                     const ZJ05_GESOBJ::clsgestorObjetos& p_GestorObjetos, QWidget& p_Form,
                     const QString& p_strConexion, const QString& p_strItem, const QString& p_strIdioma,
                     ctrlGridFlex& p_Grid) {
        InicializarCon(
            p_GestorPantallas, std::make_unique<AdaptadorConexionesSQL<TGestorSQL>>(p_GestorConexionesSQL),
            p_GestorAlmacenamiento, p_GestorObjetos, p_Form, p_strConexion, p_strItem, p_strIdioma, p_Grid);
    }

    int32_t lngFilas() const { return Datos.Count(); }
    // The grid's RowSel: with the one header row, the position in Datos of the selected record.
    int32_t lngFilaSeleccionada() const;

    void AddCondicionConsulta(const QString& p_strCampoItem, const QString& p_strOperando,
                              const Plataforma::Variante& p_varValor, const QString& p_strCampo = QString());
    void RemoveCondicionConsulta(const QString& p_strCampoItem);
    void AddControlDependiente(const QString& p_strNombre, int16_t p_intIndex);
    void AddCampoSeleccion(int16_t p_intNumero);

    // Loads and shows the list. Calls made while a load runs (from a handler of the grid's own
    // signals) are ignored.
    void CargarGrid(const Plataforma::Coleccion& p_CamposOrden, bool p_booFilaTopRow = false);
    // Fills a grid from value records of p_strObjeto, formatted through the screen interface of
    // the item given to Inicializar, in one pass however many there are.
    void CargarFlexGrid(ctrlGridFlex& p_Grid, const Plataforma::Coleccion& p_Datos,
                        const ZJ05_GESOBJ::clsgestorObjetos& p_GestorObjetos, const QString& p_strObjeto,
                        const QString& p_strIdioma);
    // Prints the records as a fixed-pitch listing: a ruled header block with up to two titles,
    // one numbered line per record, optionally a line of column totals. False, after a box
    // titled "Cargar Grid" saying why, when the listing could not be printed or printed whole.
    bool ImprimirFlexGrid(const QString& p_strTitulo, const QString& p_strTitulo2, const ctrlGridFlex& p_Grid,
                          const Plataforma::Coleccion& p_Datos,
                          const ZJ05_GESOBJ::clsgestorObjetos& p_GestorObjetos, const QString& p_strObjeto,
                          const QString& p_strIdioma, const Plataforma::Coleccion& p_colTotales,
                          bool p_booHorizontal, int32_t p_lngTama = 7);
    // Selects the whole data row p_lngNum (from 1).
    static void SeleccionarFilaGrid(ctrlGridFlex& p_Grid, int32_t p_lngNum);

private:
    void InicializarCon(clsGestorPantallas& p_GestorPantallas,
                        std::unique_ptr<IGestorConexionesSQL> p_GestorSQL,
                        ZJ05_GESOBJ::IOrigenDatos& p_GestorAlmacenamiento,
                        const ZJ05_GESOBJ::clsgestorObjetos& p_GestorObjetos, QWidget& p_Form,
                        const QString& p_strConexion, const QString& p_strItem, const QString& p_strIdioma,
                        ctrlGridFlex& p_Grid);
    void AplicarColumnas();
    bool booCargaLista(Plataforma::Coleccion& p_Lista, const Plataforma::Coleccion& p_CamposOrden);
    int32_t lngBuscarFilaSeleccion() const;
    void HabilitarControlesDependientes(bool p_booHabilitar);

    clsGestorPantallas* m_GestorPantallas = nullptr;
    std::unique_ptr<IGestorConexionesSQL> m_GestorSQL;
    ZJ05_GESOBJ::IOrigenDatos* m_GestorAlmacenamiento = nullptr;
    const ZJ05_GESOBJ::clsgestorObjetos* m_GestorObjetos = nullptr;
    // The window and its grid may go first: the controller then finds neither.
    QPointer<QWidget> m_Form;
    QPointer<ctrlGridFlex> m_Grid;
    QString m_strConexion;
    QString m_strItem;

    Plataforma::Coleccion m_colColumnas;
    Plataforma::Coleccion m_colCondiciones;
    Plataforma::Coleccion m_colControlesDependientes;
    Plataforma::Coleccion m_colCamposSeleccion;
    Plataforma::Coleccion m_colValoresSeleccion;
    bool m_booCargando = false;
    QString m_strFicheroImpreso;
};

} // namespace ZJ05_GESPAN
