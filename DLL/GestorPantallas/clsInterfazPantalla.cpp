/*
 * Moves values between in-memory records and the controls of a window, or turns them into text for
 * a grid row or a list. Five public methods choose a Modo and hand over to Transferencia, which
 * walks the bindings in Controles once and, for each, reads the row, works out its format and does
 * what the mode asks. Records are looked up first by object and then by property. A binding that
 * fails is noted and the pass goes on with the next, so one bad row does not hide the others.
 * booObtenerControl stands apart from the passes and finds a single control by its key.
 */
#include "clsInterfazPantalla.h"
#include "InformarPan.h"

#include "B_Controles.h"
#include "Dialogos.h"
#include "FuncConversionYColeccionesPan.h"
#include "IProveedorFormatos.h"
#include "Texto.h"
#include "clsControlesVentana.h"
#include "clsFormato.h"
#include "clsgestorObjetos.h"

#include <QWidget>

#include <memory>
#include <optional>

namespace ZJ05_GESPAN {

namespace {

namespace T = Plataforma::Texto;
namespace F = FuncConversionYColecciones;
using Plataforma::Coleccion;
using Plataforma::Variante;
using ZJ05_GESOBJ::clsgestorObjetos;

const QString strTIT_TRANSFERENCIA = QStringLiteral("Transferencia");

using Interno::Informar;

// The eight cells of a binding row.
struct Vinculo {
    // The screen name is the one cell not kept here, as the rows in Controles already belong to
    // one screen.
    QString strObjeto;
    QString strPropiedad;
    QString strControl;
    int32_t lngIndice = 0;
    QString strTipoControl;
    // Blank when the binding names no format; length and decimals then come from the object
    // manager.
    QString strFormato;
    QString strAlineacion;
};

// False with the description when the row is not one of eight cells or its index is no number
// that fits.
bool booLeerVinculo(const Variante& v, Vinculo& vinculo, QString& strError) {
    // Anything that is not a collection gives null here and is refused together with rows that are
    // too short.
    const std::shared_ptr<Coleccion> fila = v.colValor();
    // colALINEACION is the highest position read below, so this one test covers all the cell reads
    // that follow.
    if (!fila || fila->Count() < colALINEACION) {
        strError = QStringLiteral("Una fila de la interfaz no tiene las ocho columnas de INTERFACES_PAN.");
        return false;
    }
    auto celda = [&](int32_t n) { return fila->Item(n).strCStr(); };
    // The text cells are filled before the index is converted, which lets the overflow message
    // name the control. On failure the binding is left partly filled and must not be used.
    vinculo.strObjeto = celda(colOBJETO);
    vinculo.strPropiedad = celda(colPROPIEDAD);
    vinculo.strControl = celda(colCONTROL);
    vinculo.strTipoControl = celda(colTIPOCONTROL);
    vinculo.strFormato = celda(colFORMATO);
    vinculo.strAlineacion = celda(colALINEACION);
    // The number at the start of the cell: an empty cell is element 0 of a control array.
    const QString strIndice = celda(colINDICE);
    // A cell of 2147483648, one more than an int32_t can hold, is refused here, while 2147483647
    // still passes.
    if (!T::booValLong(strIndice, vinculo.lngIndice)) {
        strError = QStringLiteral("Desbordamiento: el índice '") + strIndice +
                   QStringLiteral("' del control '") + vinculo.strControl +
                   QStringLiteral("' no cabe en un entero de 32 bits.");
        return false;
    }
    return true;
}

// The value record of the binding's object; null with the description when the collection has none.
std::shared_ptr<Coleccion> pRegistro(const Coleccion& valores, const Vinculo& vinculo, QString& strError) {
    // A missing object and an entry that is not a collection end the same way, as null with a
    // description. PanMem writes through the pointer returned, which is how new values reach the
    // caller's records although the outer collection is const.
    const Variante* v = valores.pItem(vinculo.strObjeto);
    std::shared_ptr<Coleccion> reg = v != nullptr ? v->colValor() : nullptr;
    if (!reg)
        strError = QStringLiteral("No se ha recibido el registro de valores del objeto '") +
                   vinculo.strObjeto + QStringLiteral("' (propiedad '") + vinculo.strPropiedad +
                   QStringLiteral("').");
    return reg;
}

} // namespace

// Loading and lookup both build their keys here, so spaces around a name and its case make no
// difference: " Retenedor" and "nif" give "RETENEDOR_NIF". A change to this form has to reach both
// sides at once.
QString strClaveCampoInterfaz(const QString& p_strObjeto, const QString& p_strPropiedad) {
    return T::UCase(T::Trim(p_strObjeto)) + u'_' + T::UCase(T::Trim(p_strPropiedad));
}

bool clsInterfazPantalla::booPAN_INI(QWidget& p_Form, const clsgestorObjetos& p_GestorObjetos,
                                     const QString& p_strIdioma) {
    // Initialising reads no record, so an empty collection is enough.
    const Coleccion colValores;
    QString strFila;
    return Transferencia(&p_Form, colValores, p_GestorObjetos, Modo::Inicializar, strFila, p_strIdioma,
                         nullptr);
}

// Writes formatted values into the window. A binding whose value is missing leaves its control as
// it was.
bool clsInterfazPantalla::booMEM_PAN(QWidget& p_Form, const Coleccion& p_Valores,
                                     const clsgestorObjetos& p_GestorObjetos, const QString& p_strIdioma) {
    QString strFila;
    return Transferencia(&p_Form, p_Valores, p_GestorObjetos, Modo::MemPan, strFila, p_strIdioma, nullptr);
}

// p_Valores must already hold a record for each bound object, because the pass fills existing
// records and creates none.
bool clsInterfazPantalla::booPAN_MEM(QWidget& p_Form, const Coleccion& p_Valores,
                                     const clsgestorObjetos& p_GestorObjetos, const QString& p_strIdioma) {
    QString strFila;
    return Transferencia(&p_Form, p_Valores, p_GestorObjetos, Modo::PanMem, strFila, p_strIdioma, nullptr);
}

// Gives one cell per binding, joined by tabs, in the order of Controles. Failures are not
// returned: the affected cell is empty, so values "A", none and "C" give "A", two tabs and "C".
QString clsInterfazPantalla::strMEM_GRID(const Coleccion& p_Valores, const clsgestorObjetos& p_GestorObjetos,
                                         const IProveedorFormatos* p_GestorPantallas,
                                         const QString& p_strIdioma) {
    (void)p_GestorPantallas;
    QString strFila;
    Transferencia(nullptr, p_Valores, p_GestorObjetos, Modo::Grid, strFila, p_strIdioma, nullptr);
    return strFila;
}

// Adds one cell per binding to p_colValoresListado without emptying it first, so a caller that
// reuses the collection has to clear it. With a null pointer the pass runs and reports errors but
// collects nothing.
void clsInterfazPantalla::MEM_LIST(const Coleccion& p_Valores, const clsgestorObjetos& p_GestorObjetos,
                                   const IProveedorFormatos* p_GestorPantallas, const QString& p_strIdioma,
                                   Coleccion* p_colValoresListado) {
    (void)p_GestorPantallas;
    QString strFila;
    Transferencia(nullptr, p_Valores, p_GestorObjetos, Modo::Lista, strFila, p_strIdioma,
                  p_colValoresListado);
}

// Works out the format for one binding: a copy of the named format, with gaps filled from what the
// object manager knows of the property. A length or number of decimals of 0 counts as not given.
void clsInterfazPantalla::ObtenerFormatoTrabajo(const QString& p_strObjeto, const QString& p_strPropiedad,
                                                const QString& p_strFormato,
                                                const clsgestorObjetos& p_GestorObjetos, clsFormato& p_Fto) {
    // Starting from defaults means that a format that cannot be copied still leaves a usable
    // object, whose length and decimals are then filled in below.
    p_Fto = clsFormato();
    if (T::Trim(p_strFormato).isEmpty()) {
        p_Fto.lngLongitud = p_GestorObjetos.lngNumero(p_strObjeto, p_strPropiedad);
        p_Fto.lngDecimales = p_GestorObjetos.intDecimales(p_strObjeto, p_strPropiedad);
        return;
    }
    if (GestorPantallas != nullptr)
        GestorPantallas->CopiarFormato(p_strFormato, p_Fto);
    else
        Informar(QStringLiteral("La pantalla '") + strPantalla +
                     QStringLiteral("' no tiene gestor de pantallas del que copiar el formato '") +
                     p_strFormato + QStringLiteral("'."),
                 QString());
    // Decimals are settled before the length, because the length of a number depends on whether it
    // has any.
    if (p_Fto.lngDecimales == 0)
        p_Fto.lngDecimales = p_GestorObjetos.intDecimales(p_strObjeto, p_strPropiedad);
    const bool booNumero = p_Fto.strFormatoGenerico == QLatin1String("NUMERO");
    const bool booImporte = p_Fto.strFormatoGenerico == QLatin1String("IMPORTE");
    // A NUMERO property of 8 digits and 2 decimals gets length 8 + 1 = 9, while an IMPORTE of the
    // same size stays at 8. A length set in the format itself is kept as it is.
    if (p_Fto.lngLongitud == 0)
        // Room for the decimal separator of a number with decimals.
        p_Fto.lngLongitud = p_GestorObjetos.lngNumero(p_strObjeto, p_strPropiedad) +
                            (booNumero && p_Fto.lngDecimales >= 1 ? 1 : 0);
    // Counts digits alone, so it comes from the object manager and not from lngLongitud, which may
    // include the separator: 8 in the example above, against a length of 9. Formats of other kinds
    // get 0.
    p_Fto.lngNumeroMaximoDigitos =
        booNumero || booImporte ? p_GestorObjetos.lngNumero(p_strObjeto, p_strPropiedad) : 0;
}

// The single pass behind the five public methods. It returns false at once, with no message, when
// a window mode gets no window. Otherwise it visits all the bindings and returns false if one of
// them set booFallo.
bool clsInterfazPantalla::Transferencia(QWidget* p_Form, const Coleccion& p_Valores,
                                        const clsgestorObjetos& p_GestorObjetos, Modo modo,
                                        QString& p_strFila, const QString& p_strIdioma,
                                        Coleccion* p_colLista) {
    p_strFila.clear();
    const bool booVentana = modo == Modo::Inicializar || modo == Modo::MemPan || modo == Modo::PanMem;
    if (booVentana && p_Form == nullptr) return false;
    // The window's controls, indexed once for every binding of the pass.
    std::optional<clsControlesVentana> controles;
    // Stays empty for Grid and Lista, which have no window. The dereference further down is
    // reached in window modes alone, thanks to the booVentana test in front of it.
    if (booVentana) controles.emplace(*p_Form);

    bool booFallo = false;
    // A flag is needed because an empty row text does not prove that no cell was written: cells ""
    // and "B" must give a tab followed by "B".
    bool booPrimera = true;
    for (const Variante& v : Controles) {
        // Rows and lists keep one cell per binding, whatever happens to it.
        QString strCelda;
        // In Grid and Lista each path through the loop must call this exactly once, or the cells
        // after it would move to the wrong column.
        auto Celda = [&]() {
            if (modo == Modo::Grid) {
                if (!booPrimera) p_strFila += u'\t';
                p_strFila += strCelda;
            } else if (modo == Modo::Lista && p_colLista != nullptr) {
                p_colLista->booAgregar(Variante(strCelda));
            }
            booPrimera = false;
        };
        // Reports and takes note without leaving the loop; the caller of the lambda decides how to
        // go on.
        auto Error = [&](const QString& strError) {
            Informar(strError, strTIT_TRANSFERENCIA);
            booFallo = true;
        };

        Vinculo vinculo;
        QString strError;
        if (!booLeerVinculo(v, vinculo, strError)) {
            Error(strError);
            // strCelda is still empty here, so the unreadable binding keeps its place as a blank
            // cell.
            Celda();
            continue;
        }
        clsFormato fto;
        ObtenerFormatoTrabajo(vinculo.strObjeto, vinculo.strPropiedad, vinculo.strFormato, p_GestorObjetos,
                              fto);

        QObject* control = nullptr;
        // Grid and Lista skip the search and leave the pointer null, which is why their branch
        // must not touch it. In the window modes a control that cannot be found ends this binding
        // and the rest go on.
        if (booVentana && !B_Controles::booAsignarControl(*controles, vinculo.strControl, vinculo.lngIndice,
                                                          vinculo.strTipoControl, control)) {
            booFallo = true;
            continue;
        }

        switch (modo) {
        case Modo::Inicializar:
            B_Controles::InicializarControl(
                *control, vinculo.strTipoControl, vinculo.strAlineacion, fto.strFormatoGenerico, fto.booSigno,
                fto.booMayusculas, fto.lngLongitud,
                p_GestorObjetos.strDescripcion(vinculo.strObjeto, vinculo.strPropiedad, p_strIdioma),
                fto.lngDecimales, fto.lngNumeroMaximoDigitos, fto.booCualquierCaracter, fto.booAlfabeticos,
                fto.booDigitos, fto.booEspacios, fto.strOtrosCaracteres, fto.strProhibidos);
            break;
        // The text of the control is converted to the memory type that the object manager gives
        // for the property, using the same working format that shapes its display, and is then
        // offered to the record.
        case Modo::PanMem: {
            QString strTexto;
            B_Controles::strRecuperarValorControl(*control, vinculo.strTipoControl, strTexto);
            const QString strTipo = p_GestorObjetos.strTipoMemoria(vinculo.strObjeto, vinculo.strPropiedad);
            const Variante valor = F::varPAN_MEM(strTexto, strTipo, fto.lngLongitud, fto.lngDecimales,
                                                 fto.strFormatoGenerico, fto.booPuntoComa, fto.booSigno);
            const std::shared_ptr<Coleccion> reg = pRegistro(p_Valores, vinculo, strError);
            if (!reg) {
                Error(strError);
                // Leaves the switch, not the loop, so the next binding is still processed.
                break;
            }
            // A refused value has been shown by the object manager and leaves the record as it was.
            p_GestorObjetos.AsignarValor(vinculo.strObjeto, vinculo.strPropiedad, valor, *reg);
            break;
        }
        // These three modes build the same text from the record and differ just in where it goes:
        // a control, a tabbed row or a list.
        case Modo::MemPan:
        case Modo::Grid:
        case Modo::Lista: {
            const std::shared_ptr<Coleccion> reg = pRegistro(p_Valores, vinculo, strError);
            const Variante* valor = reg ? reg->pItem(vinculo.strPropiedad) : nullptr;
            // pRegistro has already described a missing record, so a message is written here just
            // when the record exists and lacks the property. Either way strError is filled before
            // it is shown.
            if (reg && valor == nullptr)
                strError = QStringLiteral("El registro de valores del objeto '") + vinculo.strObjeto +
                           QStringLiteral("' no tiene la propiedad '") + vinculo.strPropiedad +
                           QStringLiteral("'.");
            if (valor == nullptr) {
                Error(strError);
                // The blank cell keeps the columns aligned; in MemPan there is no cell to write
                // and the control keeps its content.
                if (modo != Modo::MemPan) Celda();
                break;
            }
            strCelda =
                F::strMEM_PAN(*valor, fto.lngLongitud, fto.lngDecimales, fto.booMostrarCero,
                              fto.strFormatoGenerico == QLatin1String("CODIGO"), fto.booSeparadoresMiles,
                              fto.strFormatoGenerico, fto.booCerosIZQ, fto.booCerosDER);
            if (modo == Modo::MemPan)
                B_Controles::AsignarValorControl(*control, vinculo.strTipoControl, strCelda);
            else
                Celda();
            break;
        }
        }
    }
    return !booFallo;
}

// Finds the binding by the same key used when loading, then searches the window for its control.
// This is a single search made directly on the window, without the index that Transferencia builds
// for a whole pass.
bool clsInterfazPantalla::booObtenerControl(QWidget& p_Form, const QString& p_strObjeto,
                                            const QString& p_strPropiedad, QObject*& p_Control) {
    p_Control = nullptr;
    const Variante* v = Controles.pItem(strClaveCampoInterfaz(p_strObjeto, p_strPropiedad));
    Vinculo vinculo;
    QString strError;
    if (v == nullptr)
        strError = QStringLiteral("La pantalla '") + strPantalla +
                   QStringLiteral("' no tiene ningún control para la propiedad '") + p_strPropiedad +
                   QStringLiteral("' del objeto '") + p_strObjeto + QStringLiteral("'.");
    // The null test comes first so that the row is not dereferenced when there is none. Both
    // failures have filled strError by then and share one message.
    if (v == nullptr || !booLeerVinculo(*v, vinculo, strError)) {
        Informar(strError, QStringLiteral("Obtener Control"));
        return false;
    }
    return B_Controles::booAsignarControl(p_Form, vinculo.strControl, vinculo.lngIndice,
                                          vinculo.strTipoControl, p_Control);
}

} // namespace ZJ05_GESPAN
