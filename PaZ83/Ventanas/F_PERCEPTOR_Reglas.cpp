// The recipient window's field rules: what a change and the leaving of each box check and
// complete, and the code-list buttons.
#include "Dialogos.h"

#include "ApoyoVentanas.h"
#include "F_PERCEPTOR.h"
#include "PAZ83_MAIN.h"
#include "SentenciasRegistro.h"
#include "Texto.h"
#include "Variante.h"
#include "clsGesValZ83.h"
#include "clsGestorPantallas.h"
#include "clsValNIF.h"
#include "ctlTextBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QPushButton>

#include <cmath>
#include <exception>
#include <vector>

namespace PAZ83 {

using ApoyoRegistro::Lista;
using ApoyoVentanas::Informar;
using ApoyoVentanas::ListaSubclave;
using ApoyoVentanas::booListaSubclave;
using Plataforma::Coleccion;
using Plataforma::Variante;
namespace T = Plataforma::Texto;

namespace {

const QString strPERCEPTOR = QStringLiteral("PERCEPTOR");
const QString strPROVINCIAS = QStringLiteral("PROVINCIAS");
const QString strCLAVES = QStringLiteral("CLAVEPERCEPCION");
const QString strDISCAPACIDAD = QStringLiteral("DISCAPACIDAD");

constexpr int intBOTON_PROVINCIA = 0;
constexpr int intBOTON_CLAVE = 1;
constexpr int intBOTON_SUBCLAVE = 2;
constexpr int intBOTON_DISCAPACIDAD = 3;

enum class Comprobacion { Esta, NoEsta, NoCorrio };

// A code against its list through the validation library.
Comprobacion Comprobar(const QString& strLista, const QString& strCodigo) {
    const auto lista = Lista(strLista);
    if (!goValidaciones || !lista) return Comprobacion::NoCorrio;
    bool booEsta = false;
    bool booCorrio = false;
    if (strLista == strCLAVES)
        booCorrio = goValidaciones->booValidarCodClavePercepcion(*lista, strCodigo, booEsta);
    else if (strLista == strDISCAPACIDAD)
        booCorrio = goValidaciones->booValidarCodDiscapacidad(*lista, strCodigo, booEsta);
    else
        booCorrio = goValidaciones->booValidarCodSubclave(*lista, strCodigo, booEsta);
    if (!booCorrio) return Comprobacion::NoCorrio;
    return booEsta ? Comprobacion::Esta : Comprobacion::NoEsta;
}

// A subkey still being typed: the text so far is the start of one of the list's codes, as the
// lists write them with a leading zero ("0" of "01"), and not yet a code of its own.
bool booPrincipioDeCodigo(const QString& strLista, const QString& strTexto) {
    const auto lista = Lista(strLista);
    const QString strTecleado = T::Trim(strTexto);
    if (!lista || strTecleado.isEmpty()) return false;
    for (const Variante& v : *lista) {
        const auto entrada = v.colValor();
        if (!entrada) continue;
        const QString strCodigo = T::Trim(entrada->Item(QStringLiteral("CODIGO")).strCStr());
        if (strCodigo.size() > strTecleado.size() && strCodigo.startsWith(strTecleado, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace

void F_PERCEPTOR::txt_Change(int intIndice) {
    if (booCargando) return;
    booModificado = true;
    if (intIndice == intNIF) booNifModificado = true;
    try {
        const QString strTexto = txt[intIndice]->Text();
        if (T::Trim(strTexto).isEmpty()) return;
        if (intIndice == intDISCAPACIDAD) {
            const QString strClave = T::UCase(txt[intCLAVE]->Text());
            if (strClave == u"A" || strClave == u"B" || strClave == u"C" || strClave == u"M") {
                if (Comprobar(strDISCAPACIDAD, strTexto) != Comprobacion::Esta)
                    cmdL_Click(intBOTON_DISCAPACIDAD);
            }
        } else if (intIndice == intCLAVE) {
            if (Comprobar(strCLAVES, strTexto) == Comprobacion::NoEsta) cmdL_Click(intBOTON_CLAVE);
        } else if (intIndice == intSUBCLAVE) {
            // The first digit of a two-digit code is no subkey yet: the list waits for the next
            // key, or for the box to be left.
            ListaSubclave l;
            if (booListaSubclave(txt[intCLAVE]->Text(), l) &&
                Comprobar(l.strLista, strTexto) != Comprobacion::Esta &&
                !booPrincipioDeCodigo(l.strLista, strTexto))
                cmdL_Click(intBOTON_SUBCLAVE);
        }
    } catch (const std::exception&) {
    }
}

void F_PERCEPTOR::txt_LostFocus(int intIndice) {
    // A window that is closing loses its focus too: nothing to check then.
    if (!isVisible() || !booActivo || !booActivado) return;
    try {
        ctlTextBox& caja = *txt[intIndice];
        switch (intIndice) {
        case intNIF:
            if (booNifModificado) NifPerdidaFoco(caja);
            break;
        case intDISCAPACIDAD:
            if (T::Trim(caja.Text()).isEmpty()) caja.setText(QStringLiteral("0"));
            break;
        case intPROVINCIA: {
            QString strTexto = T::UCase(T::Trim(caja.Text()));
            if (strTexto == u"SALVENA") strTexto = QStringLiteral("SALVERA");
            int32_t lngCodigo = 0;
            BuscarProvincia(strTexto, strIdioma, lngCodigo);
            caja.setText(strTexto);
            break;
        }
        case intCLAVE: {
            const Comprobacion c = Comprobar(strCLAVES, caja.Text());
            if (c == Comprobacion::NoCorrio) {
                caja.setText(QString());
            } else if (c == Comprobacion::NoEsta && !T::Trim(caja.Text()).isEmpty()) {
                caja.setText(QString());
                cmdL_Click(intBOTON_CLAVE);
            }
            break;
        }
        case intSUBCLAVE: {
            // A subkey left half typed opens its list now, as a whole one not in it does when typed;
            // not when the box is left by a click on its own list button, which opens the list itself.
            ListaSubclave l;
            const bool booClicEnSuBoton = QApplication::mouseButtons() != Qt::NoButton &&
                                          QApplication::focusWidget() == cmdL[intBOTON_SUBCLAVE];
            if (!booClicEnSuBoton && !T::Trim(caja.Text()).isEmpty() &&
                booListaSubclave(txt[intCLAVE]->Text(), l) &&
                Comprobar(l.strLista, caja.Text()) != Comprobacion::Esta)
                cmdL_Click(intBOTON_SUBCLAVE);
            break;
        }
        case intEJ_DEVENGO: {
            const QString strTexto = caja.Text();
            if (!strTexto.isEmpty() && strTexto.size() <= 4) {
                const double n = std::nearbyint(T::Val(strTexto));
                if (n >= 0 && n <= 99) {
                    const int32_t lng = static_cast<int32_t>(n);
                    caja.setText((lng <= 50 ? QStringLiteral("20") : QStringLiteral("19")) +
                                 T::CerosIzquierda(lng, 2));
                }
            }
            break;
        }
        default:
            break;
        }
    } catch (const std::exception&) {
    }
    try {
        // The screen shows the record as it would be saved.
        if (booModificado) {
            Coleccion col;
            PAN_MEM(col);
            MEM_PAN(col);
        }
    } catch (const std::exception&) {
    }
}

void F_PERCEPTOR::NifPerdidaFoco(ctlTextBox& p_Caja) {
    ZJ05_ZERARUVI40::clsValNIF nif;
    nif.booAutoFormato(true);
    nif.strValor(p_Caja.Text());
    p_Caja.setText(nif.strValor());
    const QString strNif = p_Caja.Text();
    if (strNif == strNifRetenedor) {
        Informar(strMensaje(QStringLiteral("CLS"), 5), gstrTITULO);
        p_Caja.setText(QString());
        p_Caja.Enfocar();
    } else if (!chk[intCHK_MENOR]->isChecked() && strNif != p_Caja.strValorGotFocus &&
               !T::Trim(strNif).isEmpty()) {
        // A person already recorded under this NIF: offer its name and province.
        std::vector<QStringList> filas;
        if (!SentenciasRegistro::booConsultar(
                QStringLiteral("SELECT NIF, NOMBRE, PRO_COD, PRO_DES FROM PERSONAS WHERE NIF = ?"),
                {Variante(strNif)}, filas, QStringLiteral("Recuperar datos persona")))
            filas.clear();
        if (!filas.empty() && filas.front().size() >= 4 && !T::Trim(filas.front().at(1)).isEmpty()) {
            const QStringList fila = filas.front();
            if (Plataforma::MsgBox(strMensaje(QStringLiteral("CLS"), 4),
                                   Plataforma::BotonesDialogo::AceptarCancelar,
                                   Plataforma::IconoDialogo::Informacion,
                                   gstrTITULO) == Plataforma::RespuestaDialogo::Aceptar) {
                p_Caja.setText(fila.at(0));
                txt[intNOMBRE]->setText(fila.at(1));
                // The person's province by its stored code, in the user's language: the pair
                // stays consistent whatever language the person was saved in.
                QString strProvincia = fila.at(3);
                int32_t lngCodigo = 0, lngGuardado = 0;
                if (!T::booValLong(T::Trim(fila.at(2)), lngGuardado)) lngGuardado = 0;
                BuscarProvincia(strProvincia, strIdioma, lngCodigo, lngGuardado);
                txt[intPROVINCIA]->setText(lngCodigo != 0 ? strProvincia : fila.at(3));
                txt[intCLAVE]->Enfocar();
            } else {
                txt[intNOMBRE]->Enfocar();
            }
        }
    }
    booNifModificado = false;
}

void F_PERCEPTOR::cmdL_Click(int intIndice) {
    try {
        if (!goGestorPantallas) return;
        QString strLista;
        QString strPropiedad;
        int32_t lngTitulo = 0;
        int32_t lngAncho = 0;
        switch (intIndice) {
        case intBOTON_PROVINCIA:
            strLista = strPROVINCIAS, strPropiedad = QStringLiteral("PROVINCIA"), lngTitulo = 29;
            break;
        case intBOTON_CLAVE:
            strLista = strCLAVES, strPropiedad = QStringLiteral("CLAVE_PER"), lngTitulo = 31, lngAncho = 8250;
            break;
        case intBOTON_DISCAPACIDAD:
            strLista = strDISCAPACIDAD, strPropiedad = QStringLiteral("DISCAPACIDAD"), lngTitulo = 52,
            lngAncho = 7250;
            break;
        case intBOTON_SUBCLAVE: {
            strPropiedad = QStringLiteral("SUBCLAVE");
            const QString strClave = T::Trim(txt[intCLAVE]->Text());
            if (strClave.isEmpty()) {
                Informar(strMensaje(QStringLiteral("VAL"), 3), gstrTITULO);
                goGestorPantallas->Enfocar(strPERCEPTOR, QStringLiteral("CLAVE_PER"), *this, strNombre);
                return;
            }
            ListaSubclave l;
            if (booListaSubclave(strClave, l)) {
                strLista = l.strLista;
                lngTitulo = l.lngTitulo;
                lngAncho = l.lngAncho;
            }
            if (Comprobar(strCLAVES, strClave) == Comprobacion::NoEsta) {
                Informar(strMensaje(QStringLiteral("VAL"), 6), gstrTITULO);
                goGestorPantallas->Enfocar(strPERCEPTOR, QStringLiteral("CLAVE_PER"), *this, strNombre);
                return;
            }
            break;
        }
        default:
            return;
        }
        const auto lista = Lista(strLista);
        if (strLista.isEmpty() || !lista) return;
        // Opened on the box's value: accepting at once keeps it.
        const ctlTextBox* cajaLista = CajaPropiedad(strPropiedad);
        QString strCodigo = cajaLista ? cajaLista->Text() : QString(), strDescripcion;
        const bool booAceptado = goGestorPantallas->booDesplegarListaDescripciones(
            lista, strIdioma, strCodigo, strDescripcion, strMensaje(QStringLiteral("PAN"), lngTitulo),
            lngAncho, 0, true, QString(), QString());
        // Back to this window before the focus is placed (not every platform gives it back).
        if (QWidget* ventana = window()) ventana->activateWindow();
        QCoreApplication::processEvents();
        if (booAceptado) {
            if (ctlTextBox* caja = CajaPropiedad(strPropiedad)) {
                caja->setText(intIndice == intBOTON_PROVINCIA ? strDescripcion : strCodigo);
                caja->setstrCodigo(strCodigo);
                caja->Enfocar();
            }
        } else {
            goGestorPantallas->Enfocar(strPERCEPTOR, strPropiedad, *this, strNombre);
        }
    } catch (const std::exception& e) {
        Informar(QString::fromUtf8(e.what()), QString());
    }
}

} // namespace PAZ83
