// The list control's find: the dialog it serves while it is open, and the search itself,
// which walks the list's records in the list's order and compares one field in the program.
#include "ctrlLista.h"

#include "ErroresBD.h"
#include "Texto.h"
#include "basLista.h"
#include "clsControlLista.h"
#include "frmListaBuscar.h"

#include <QEventLoop>
#include <QPointer>
#include <QScrollBar>

using namespace Qt::Literals::StringLiterals;

namespace PAZ83 {

using Plataforma::Variante;
namespace T = Plataforma::Texto;

frmListaBuscar* ctrlLista::frmBusqueda() const {
    return m_frmBusqueda.data();
}

// Both texts are trimmed and upper-cased, then intCoincidir picks the test: 0 gives the position
// of the text anywhere in the field, 1 asks for equality and 2 for the field to begin with it. A
// result above zero is a match: "ana" in "Mariana" gives 5 in mode 0 and 0 in the other two. An
// unknown mode matches nothing.
int16_t ctrlLista::intBuscarCadena(const QString& strBusqueda, const QString& strCampo,
                                   int16_t intCoincidir) {
    const QString strB = T::UCase(T::Trim(strBusqueda));
    const QString strC = T::UCase(T::Trim(strCampo));
    switch (intCoincidir) {
    case 0: {
        const int32_t p = T::InStr(strC, strB, T::Comparacion::Textual);
        // Position 40000 would turn negative in 16 bits and Buscar, which tests for more than
        // zero, would miss the match.
        return p > 32767 ? int16_t{32767} : static_cast<int16_t>(p);
    }
    case 1:
        return strB == strC ? 1 : 0;
    case 2:
        return T::InStr(strC, strB, T::Comparacion::Textual) == 1 ? 1 : 0;
    default:
        return 0;
    }
}

// Blocks the caller in a nested event loop until the dialog's state differs from intEstado or the
// dialog is destroyed. Events run meanwhile, so the caller must test its pointers again
// afterwards.
void ctrlLista::EsperarEstado(frmListaBuscar* dlg, int16_t intEstado) {
    QPointer<frmListaBuscar> p(dlg);
    // Tested before the loop starts: a change already signalled would not be signalled again, and
    // the wait would not end.
    if (!p || p->Estado() != intEstado) return;
    // The dialog and the rest of the program go on working meanwhile.
    QEventLoop bucle;
    // With the loop as context object the connection ends with it, so the captured reference
    // cannot outlive it.
    QObject::connect(p, &frmListaBuscar::EstadoCambiado, &bucle, [&bucle, intEstado](int16_t intNuevo) {
        if (intNuevo != intEstado) bucle.quit();
    });
    QObject::connect(p, &QObject::destroyed, &bucle, &QEventLoop::quit);
    bucle.exec();
}

// Stays in this method for as long as the dialog is open, waiting for a state, running the search
// it asks for and waiting again.
void ctrlLista::cmdBuscar_Click() {
    // One dialog at a time: a second press brings the open one forward.
    if (m_frmBusqueda) {
        m_frmBusqueda->raise();
        m_frmBusqueda->activateWindow();
        return;
    }
    // Both pointers turn null when their object is destroyed, which can happen in any wait below.
    QPointer<ctrlLista> yo(this);
    QPointer<frmListaBuscar> dlg(new frmListaBuscar(this));
    m_frmBusqueda = dlg;
    dlg->strTextoBusqueda = m_strBusqueda;
    dlg->intIndexCampo = m_intCampoBusqueda;
    dlg->intIndexCoincidir = m_intCoincidirBusqueda;
    dlg->colCampos = m_colDefinicion;
    dlg->intIdioma = m_intDesplazamientoIdioma;
    dlg->show();
    dlg->raise();
    dlg->activateWindow();
    for (;;) {
        EsperarEstado(dlg, frmListaBuscar::intESPERANDO);
        // The control may have gone while it waited (its window closed).
        if (!yo) return;
        if (!dlg) {
            m_frmBusqueda.clear();
            return;
        }
        const int16_t intEstado = dlg->Estado();
        // Copied before the state is examined, so closing the dialog also keeps its text, field
        // and mode for the next opening.
        m_strBusqueda = dlg->strTextoBusqueda;
        m_intCampoBusqueda = dlg->intIndexCampo;
        m_intCoincidirBusqueda = dlg->intIndexCoincidir;
        if (intEstado == frmListaBuscar::intCERRAR) {
            dlg->close();
            delete dlg.data();
            m_frmBusqueda.clear();
            return;
        }
        if (intEstado != frmListaBuscar::intBUSCAR_PRIMERO &&
            intEstado != frmListaBuscar::intBUSCAR_SIGUIENTE)
            return;
        QString strCampo;
        if (dlg->colCampos)
            if (const Variante* v = dlg->colCampos->pItem(m_intCampoBusqueda + 1))
                if (auto col = v->objComo<clsControlLista>()) strCampo = col->strOrigenDato;
        Buscar(m_strBusqueda, strCampo, m_intCoincidirBusqueda,
               intEstado == frmListaBuscar::intBUSCAR_SIGUIENTE);
        // Buscar emits signals while it reloads the grid, and their handlers may destroy the
        // control or the dialog.
        if (!yo) return;
        if (!dlg) {
            m_frmBusqueda.clear();
            return;
        }
        // Without going back to waiting, the next EsperarEstado would return at once and the same
        // search would repeat without end.
        dlg->setEstado(frmListaBuscar::intESPERANDO);
        dlg->raise();
        dlg->activateWindow();
    }
}

void ctrlLista::Buscar(const QString& strTexto, const QString& strCampo, int16_t intCoincidir,
                       bool booSiguiente) {
    if (!m_consulta.booAbierta()) return;
    const int32_t N = m_consulta.lngNumRegistros();
    // The field is looked for once: one the query lacks finds nothing, said once.
    if (m_consulta.Campos().isEmpty() && N > 0) {
        std::vector<RegistroLista> uno;
        ZJ05_GESBAS::ErrorBD error;
        m_consulta.booLeer(1, 1, uno, error);
    }
    int32_t lngCampo = -1;
    for (qsizetype i = 0; i < m_consulta.Campos().size() && lngCampo < 0; ++i)
        if (m_consulta.Campos()[i].compare(strCampo.trimmed(), Qt::CaseInsensitive) == 0)
            lngCampo = static_cast<int32_t>(i);
    if (strCampo.trimmed().isEmpty() || lngCampo < 0) {
        basLista::MostrarError(
            ZJ05_GESBAS::ErroresBD::strTextoError(ZJ05_GESBAS::ErroresBD::lngELEMENTO_NO_ENCONTRADO),
            u"ctrlLista.Buscar"_s);
        m_lngRegistroActual = N + 1;
        return;
    }
    int32_t lngDesde = 1;
    // With 100 records, a current record of 40 starts the search at 41, and one of 101 starts it
    // at 101, which skips the walk.
    if (booSiguiente) lngDesde = m_lngRegistroActual <= N ? std::max(m_lngRegistroActual, 0) + 1 : N + 1;
    int32_t lngEncontrado = 0;
    if (lngDesde <= N) {
        // The kind depends on the field alone, so it is worked out once and not for each record.
        const int16_t intClase = booTipo(strCampo);
        ZJ05_GESBAS::ErrorBD error;
        const bool booCorrecto = m_consulta.booRecorrer(
            lngDesde,
            [&](const RegistroLista& reg) {
                // Returning false ends the walk at the first match.
                if (intBuscarCadena(strTexto, strTextoComparado(reg, lngCampo, intClase), intCoincidir) > 0) {
                    lngEncontrado = reg.lngNumero;
                    return false;
                }
                return true;
            },
            error);
        if (!booCorrecto) basLista::MostrarError(error.strDescripcion, u"ctrlLista.Buscar"_s);
    }
    if (lngEncontrado < 1) {
        // Past the last record: a find next finds nothing until find first or a selection.
        m_lngRegistroActual = N + 1;
        return;
    }
    m_lngPosicionSeleccionada = lngEncontrado;
    // The earlier value is put back instead of false, because CargarDatos leaves the flag on for a
    // list without paging.
    const bool booIgnorar = m_booIgnorarScroll;
    m_booIgnorarScroll = true;
    // A scroll value of v puts record v + 1 first, so record 25 needs 24. The last record takes
    // the maximum, which CargarElementos shows as the final full window.
    FijarValorScroll(lngEncontrado < N ? lngEncontrado - 1 : m_scbLista->maximum());
    m_booIgnorarScroll = booIgnorar;
    m_lngUltimoValorScroll = m_scbLista->value();
    CargarElementos(true, nullptr);
    ValidarUltimoRegistro();
}

} // namespace PAZ83
