// The grid controller's listing: the records as fixed-pitch lines, the columns that the grid
// shows, each as wide as its property's length or its longest text, and the totals asked for.
#include "clsControladorGrid.h"

#include "BFG_IMP.h"
#include "BFG_STR.h"
#include "Carpetas.h"
#include "Dialogos.h"
#include "FuncConversionYColecciones.h"
#include "Moneda.h"
#include "Texto.h"
#include "clsDefinicionObjeto.h"
#include "clsGestorPantallas.h"
#include "clsInterfazPantalla.h"
#include "clsgestorObjetos.h"

#include <QGuiApplication>

#include <optional>

#include <vector>

namespace ZJ05_GESPAN {

namespace {

namespace T = Plataforma::Texto;
using Plataforma::Coleccion;
using Plataforma::Moneda;
using Plataforma::Variante;

const QString strTIT_IMPRIMIR = QStringLiteral("Cargar Grid");

// The listing's alignment of a grid alignment code.
int16_t intAlineacionListado(int16_t intGrid) {
    // Codes run in blocks of three, one block per side: 1 gives left, 4 centre and 7 right.
    // Anything outside 0 to 8, negative codes included, falls back to left.
    if (intGrid >= 0 && intGrid <= 2) return BFG_STR::intALINEAR_IZQUIERDA;
    if (intGrid >= 3 && intGrid <= 5) return BFG_STR::intALINEAR_CENTRO;
    if (intGrid >= 6 && intGrid <= 8) return BFG_STR::intALINEAR_DERECHA;
    return BFG_STR::intALINEAR_IZQUIERDA;
}

// One entry per property, in the order of the property list, hidden columns included. Position k
// therefore means the same column here, in the grid, in the captions and in each record's texts;
// dropping the hidden ones would shift them all.
struct ColumnaListado {
    QString strPropiedad;
    // Width in characters. It starts at the property's length and only grows, so it is final only
    // once the records and totals have been measured.
    int32_t lngAncho = 0;
    Moneda curTotal;
    int32_t lngVecesTotal = 0; // entries of the totals list that name the property
    bool booImpresa = false;
    int16_t intAlineacion = BFG_STR::intALINEAR_IZQUIERDA;
};

// The hourglass and the application's title for the time of one listing.
class EstadoImpresion {
public:
    explicit EstadoImpresion(const QString& strTitulo) : m_titulo(std::in_place, strTitulo) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~EstadoImpresion() { Terminar(); }
    EstadoImpresion(const EstadoImpresion&) = delete;
    EstadoImpresion& operator=(const EstadoImpresion&) = delete;
    // Runs its work once, however often it is called. Qt stacks override cursors, so a second
    // restore could remove one that belongs to other code. The listing calls it before showing
    // messages, and the destructor covers the remaining ways out.
    void Terminar() {
        if (m_booTerminado) return;
        m_booTerminado = true;
        QGuiApplication::restoreOverrideCursor();
        m_titulo.reset();
    }

private:
    // Optional so that Terminar can end the title's life before this object leaves its scope.
    std::optional<BFG_IMP::TituloTrabajo> m_titulo;
    bool m_booTerminado = false;
};

} // namespace

// Works in two passes, because a column's width depends on all its texts: the first formats the
// records, widens the columns and adds the totals, the second sends the lines to the printer.
// Problems met on the way are collected and shown at the end, and any of them makes the result
// false.
bool clsControladorGrid::ImprimirFlexGrid(const QString& p_strTitulo, const QString& p_strTitulo2,
                                          const ctrlGridFlex& p_Grid, const Coleccion& p_Datos,
                                          const ZJ05_GESOBJ::clsgestorObjetos& p_GestorObjetos,
                                          const QString& p_strObjeto, const QString& p_strIdioma,
                                          const Coleccion& p_colTotales, bool p_booHorizontal,
                                          int32_t p_lngTama) {
    // Cleared before anything can fail, so a failed run does not leave the path of an earlier
    // listing.
    m_strFicheroImpreso.clear();
    QStringList lstErrores;
    // Equal messages are kept once: a total that overflows on fifty records is reported a single
    // time.
    auto Error = [&](const QString& strTexto) {
        if (!lstErrores.contains(strTexto)) lstErrores << strTexto;
    };

    const QString strTituloApp = !T::Trim(p_strTitulo).isEmpty()    ? p_strTitulo
                                 : !T::Trim(p_strTitulo2).isEmpty() ? p_strTitulo2
                                                                    : QString();
    EstadoImpresion estado(strTituloApp);

    // Columns: one per property, as wide as its length to begin with.
    Coleccion propiedades;
    p_GestorObjetos.ObtenerListaPropiedades(p_strObjeto, propiedades);
    std::vector<ColumnaListado> columnas;
    columnas.reserve(static_cast<size_t>(propiedades.Count()));
    QStringList cabecera;
    const ZJ05_GESOBJ::clsDefinicionObjeto* definicion = p_GestorObjetos.pDefinicion(p_strObjeto);
    for (const Variante& v : propiedades) {
        ColumnaListado c;
        c.strPropiedad = v.strCStr();
        c.lngAncho = p_GestorObjetos.lngNumero(p_strObjeto, c.strPropiedad);
        const QString strNombre = T::UCase(T::Trim(c.strPropiedad));
        // Counts the matches instead of stopping at the first, because a property named twice is
        // added twice. The comparison ignores case and outer blanks.
        for (const Variante& t : p_colTotales)
            if (T::UCase(T::Trim(t.strCStr())) == strNombre) ++c.lngVecesTotal;
        // The size before push_back is the grid column of this property, so the first one asks for
        // column 0.
        const int32_t lngGrid = static_cast<int32_t>(columnas.size());
        c.booImpresa = p_Grid.ColWidth(lngGrid) > 0;
        c.intAlineacion = intAlineacionListado(p_Grid.ColAlignment(lngGrid));
        columnas.push_back(c);
        // A caption is added even without a definition, as an empty text, to keep the captions in
        // step with the columns.
        cabecera << (definicion ? definicion->strDescripcion(c.strPropiedad, p_strIdioma) : QString());
    }

    // The records' texts, as the grid shows them; they widen their columns.
    const std::shared_ptr<clsInterfazPantalla> interfaz =
        m_GestorPantallas ? m_GestorPantallas->Interfaz(m_strItem) : nullptr;
    // Only reported when there are records to write. The run goes on regardless, and the message
    // makes the final result false.
    if (p_Datos.Count() > 0 && (!interfaz || !m_GestorObjetos))
        Error(m_GestorPantallas
                  ? QStringLiteral("No hay ninguna interfaz de pantalla '") + m_strItem +
                        QStringLiteral("' con la que escribir las líneas del listado.")
                  : QStringLiteral("El controlador del grid no está inicializado: la ventana no ha "
                                   "llamado a Inicializar."));
    std::vector<QStringList> registros;
    registros.reserve(static_cast<size_t>(p_Datos.Count()));
    for (const Variante& v : p_Datos) {
        Coleccion textos;
        if (interfaz && m_GestorObjetos) {
            Coleccion valores;
            // MEM_LIST receives the record as the single entry of a collection, under this grid's
            // item name, and leaves the formatted texts in textos.
            valores.booAgregar(Variante(v.colValor()), m_strItem);
            interfaz->MEM_LIST(valores, *m_GestorObjetos, m_GestorPantallas, p_strIdioma, &textos);
        }
        QStringList linea;
        for (size_t k = 0; k < columnas.size(); ++k) {
            ColumnaListado& c = columnas[k];
            // Items are asked for from 1 and columns counted from 0, so column 0 takes item 1.
            const QString strTexto = textos.Item(static_cast<int32_t>(k) + 1).strCStr();
            c.lngAncho = std::max(c.lngAncho, T::Len(strTexto));
            if (c.lngVecesTotal > 0) {
                // The amount is read back from the formatted text, so the total adds up what the
                // listing shows and not the stored value.
                const Moneda cur = FuncConversionYColecciones::curPAN_MEM_Currency(strTexto, 2);
                // With the property named twice, amounts of 10 and 5 give a total of 30.
                for (int32_t n = 0; n < c.lngVecesTotal; ++n)
                    if (!c.curTotal.booAcumular(cur))
                        Error(QStringLiteral("El total de la columna '") +
                              cabecera.value(static_cast<int>(k)) +
                              QStringLiteral("' es demasiado grande para imprimirlo."));
            }
            linea << strTexto;
        }
        registros.push_back(std::move(linea));
    }

    // A total is never cut: its column is as wide as it too.
    const bool booTotales = !registros.empty() && p_colTotales.Count() > 0;
    // A zero total is left blank. Both the widening below and the totals line use this text, so
    // the width measured is that of the text printed.
    auto strTotal = [](const ColumnaListado& c) {
        return c.curTotal.booEsCero()
                   ? QString()
                   : FuncConversionYColecciones::strMEM_PAN_Currency(c.curTotal, true, 2, true);
    };
    if (booTotales)
        for (ColumnaListado& c : columnas)
            c.lngAncho = std::max(c.lngAncho, T::Len(strTotal(c)));

    // Each printed column takes one space plus its width: widths 5 and 8 give 15 characters.
    // Captions take no part in the widths, and a text absent from the list leaves its cell blank.
    auto Parte = [&](const QStringList& textos) {
        QString s;
        for (size_t k = 0; k < columnas.size(); ++k)
            if (columnas[k].booImpresa)
                s += u' ' + BFG_STR::strJustificar(textos.value(static_cast<int>(k)),
                                                   BFG_STR::intJUSTIFICAR_TEXTO, columnas[k].intAlineacion,
                                                   columnas[k].lngAncho);
        return s;
    };

    BFG_IMP::clsImpresora impresora;
    QString strError;
    const QString strCarpeta = strCarpetaPDF.trimmed().isEmpty()
                                   ? Plataforma::strCarpetaPrograma() + QStringLiteral("/PDF")
                                   : strCarpetaPDF;
    // The wait state ends before the message box, so the user does not answer it under an
    // hourglass.
    if (!impresora.booComenzar(strTituloApp, p_booHorizontal, strCarpeta, strError, strImpresora)) {
        estado.Terminar();
        Plataforma::MsgBox(QStringLiteral("No se ha podido imprimir el listado. ") + strError,
                           Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion,
                           strTIT_IMPRIMIR);
        return false;
    }
    int32_t lngPerdidas = 0;
    // A line that fails is counted and the listing goes on; one message at the end gives the
    // number lost.
    auto Imprimir = [&](bool booNegrita, const QString& strTexto) {
        if (!impresora.booImprimirLinea(booNegrita, strTexto, p_lngTama)) ++lngPerdidas;
    };

    // Header block. The record numbers keep all their digits: the prefix grows with the count.
    const int32_t lngCifras = BFG_IMP::lngCifrasNumero(static_cast<int32_t>(registros.size()));
    // As wide as a record number and its point, so captions and totals start where the record
    // cells do. With three digits, "  7." and these blanks both take four characters.
    const QString strBlancos = T::Space(lngCifras + 1);
    const QString strCabecera = Parte(cabecera);
    // The rule runs five characters past the cells: for 15 characters of captions and three digits
    // it measures 24, while a record line measures 19.
    const int32_t lngRegla = T::Len(strCabecera) + lngCifras + 6;
    const QString strRegla = T::String(lngRegla, u'-');
    auto Titulo = [&](const QString& s) {
        return BFG_STR::strJustificar(T::UCase(T::Trim(s)), BFG_STR::intJUSTIFICAR_TEXTO,
                                      BFG_STR::intALINEAR_CENTRO, lngRegla);
    };
    Imprimir(true, strRegla);
    // The second title is printed only below a first one; without it, it still serves as the
    // application's title.
    if (!p_strTitulo.isEmpty()) {
        Imprimir(true, QString());
        Imprimir(true, Titulo(p_strTitulo));
        if (!p_strTitulo2.isEmpty()) {
            Imprimir(true, QString());
            Imprimir(true, Titulo(p_strTitulo2));
        }
        Imprimir(true, QString());
    }
    Imprimir(true, strBlancos + strCabecera);
    Imprimir(true, strRegla);
    Imprimir(true, QString());

    // One line per record.
    int32_t n = 0;
    for (const QStringList& linea : registros) {
        ++n;
        Imprimir(false, BFG_STR::strJustificar(QString::number(n), BFG_STR::intJUSTIFICAR_TEXTO,
                                               BFG_STR::intALINEAR_DERECHA, lngCifras) +
                            u'.' + Parte(linea));
    }

    // Totals.
    if (booTotales) {
        // Built apart from Parte because totals are right-aligned whatever the column's own
        // alignment; the spacing and widths must stay the same as there.
        QString strTotales;
        for (const ColumnaListado& c : columnas)
            if (c.booImpresa)
                strTotales += u' ' + BFG_STR::strJustificar(strTotal(c), BFG_STR::intJUSTIFICAR_TEXTO,
                                                            BFG_STR::intALINEAR_DERECHA, c.lngAncho);
        Imprimir(true, QString());
        Imprimir(true, strRegla);
        Imprimir(true, strBlancos + strTotales);
        Imprimir(true, strRegla);
    }

    // The path is published only when the job closes properly. Lost lines do not withdraw it, so a
    // false result can still come with a printed file.
    if (!impresora.booTerminar(strError))
        Error(QStringLiteral("No se ha podido imprimir el listado. ") + strError);
    else
        m_strFicheroImpreso = impresora.strFicheroPDF();
    if (lngPerdidas > 0)
        Error(QStringLiteral("No se han podido imprimir ") + QString::number(lngPerdidas) +
              QStringLiteral(" líneas del listado."));
    estado.Terminar();
    for (const QString& s : lstErrores)
        Plataforma::MsgBox(s, Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion,
                           strTIT_IMPRIMIR);
    return lstErrores.isEmpty();
}

} // namespace ZJ05_GESPAN
