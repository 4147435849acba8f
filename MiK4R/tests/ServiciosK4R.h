/*
 * Loads the managers a certificate's steps need from the definition files under kEtapa/_PRN and
 * hands out declarations and certificates wired to them. The constructor does the loading, so a
 * test only has to build one ServiciosK4R. Objects from Declaracion() and Certificado() keep
 * pointers to its members and must not outlive it. Valores() creates the records, Poner() and
 * Casilla() change them in place, and strLeer() reads one back. A load that fails is recorded by
 * EXPECT_TRUE but does not stop the constructor, so later failures in a test may only follow from
 * the first.
 */
#pragma once
// The run's services loaded from the shipped definitions, for the tests of one certificate's
// steps in-process, and a certificate's value records at a valid, filled state.
#include "ApoyoK4R.h"

#include "ClsGestorErrores.h"
#include "Dialogos.h"
#include "clsDeclaracion.h"
#include "clsGestorMensajes.h"
#include "clsGestorParametros.h"
#include "clsGestorProgreso.h"
#include "clsInterfazAlmac.h"
#include "clsMIK4R.h"
#include "clsValNIF.h"
#include "clsgestorObjetos.h"

namespace ZJTestK4R {

using Plataforma::Coleccion;
using Plataforma::Moneda;
using Plataforma::Variante;

inline QString strPrnEtapa() {
    return kEtapa + "/_PRN";
}

// The value with the control letter the validator accepts (the tests need valid numbers of
// each kind, not the letter rule).
inline QString strNifValido(const QString& p_strSinLetra) {
    // Tries the 23 letters in turn, each on a new validator so that no state passes from one try
    // to the next. For "12345678" the usual rule gives 12345678 % 23 = 14, which is Z counting
    // from 0, so the fifteenth try is the one accepted.
    for (QChar c : QStringLiteral("TRWAGMYFPDXBNJZSQVHLCKE")) {
        ZJ05_ZERARUVI40::clsValNIF n;
        n.strValor(p_strSinLetra + c);
        if (n.booVal_Correcto()) return p_strSinLetra + c;
    }
    // The failure is not fatal: the caller goes on with a number that has no letter.
    ADD_FAILURE() << "no letter for " << p_strSinLetra.toStdString();
    return p_strSinLetra;
}

struct ServiciosK4R {
    // Declared first, so it is destroyed last: the managers below are given paths inside it.
    QTemporaryDir dir;
    Plataforma::GuionDialogosActivo guion;
    ZJM05_GESMI::clsGestorParametros par;
    ZJ05_VOZIDO::clsProcesadorFicheros formatos;
    ZJ05_VOZIDO::clsProcesadorFicheros formatosPDF;
    ZJM05_GESMI::clsInterfazAlmac almac;
    ZJ05_GESOBJ::clsgestorObjetos objetos;
    ZJM05_GESMI::ClsGestorErrores errores;
    ZJM05_GESMI::clsGestorMensajes mensajes;
    ZJM05_GESPROG::clsGestorProgreso progreso{false};

    // p_bytPropiedades: the object properties to use in place of the shipped ones.
    explicit ServiciosK4R(const QByteArray& p_bytPropiedades = Leer(strPrnEtapa() + "/OBJ_PRO_K4R.TXT"),
                          const QString& p_strMasParametros = QString()) {
        EXPECT_TRUE(par.booCargar_FicConfiguracion(strPrnEtapa() + "/PAR_ENTRADA_K4R.TXT"));
        par.strFicheroParametros = dir.filePath("PAR.INI");
        // x and y only fill the two file entries; the constructor opens neither. The extra
        // parameters land after the last line break, still under [Parametros], so they must be
        // whole lines such as "NAME=value\r\n".
        Escribir(par.strFicheroParametros,
                 Plataforma::bytAAnsi("[Parametros]\r\nFICHERODATOS=x\r\nFICHEROERRORES=y\r\nIDIOMA=C\r\n" +
                                      p_strMasParametros));
        bool booAceptado = false;
        EXPECT_TRUE(par.booCargar_FicParametros(par.strFicheroParametros, booAceptado, false));
        EXPECT_TRUE(formatos.booFormatos_Cargar(strPrnEtapa() + "/F_ENT_K4R.TXT"));
        EXPECT_TRUE(formatosPDF.booFormatos_Cargar(strPrnEtapa() + "/F_PDF_K4R.TXT"));
        // Written to the test's own folder so that a changed set of properties can stand beside
        // the shipped objects file. Both names must be set in almac before objetos loads from it.
        Escribir(dir.filePath("OBJ_PRO.TXT"), p_bytPropiedades);
        almac.strFicheroObjetos(strPrnEtapa() + "/OBJ_OBJ_K4R.TXT");
        almac.strFicheroPropiedades(dir.filePath("OBJ_PRO.TXT"));
        EXPECT_TRUE(objetos.booCargarGestorObjetos(almac));
        EXPECT_TRUE(errores.booInicializar(strPrnEtapa() + "/F_LOG_K4R.TXT"));
        mensajes.strFicheroMensajes(strPrnEtapa() + "/MENSAJES_K4R.TXT");
        EXPECT_TRUE(mensajes.booCargarTabla());
    }

    ZJMK4R05::clsDeclaracion Declaracion(int32_t p_lngNumero = 1) {
        ZJMK4R05::clsDeclaracion d;
        d.clsGestorErrores = &errores;
        d.clsGestorMensajes = &mensajes;
        d.clsGestorObjetos = &objetos;
        d.clsGestorParametros = &par;
        d.intNumeroDeclaracionProceso(p_lngNumero);
        return d;
    }
    ZJMK4R05::clsMIK4R Certificado(int32_t p_lngNumero = 1) {
        ZJMK4R05::clsMIK4R c;
        // The two processors have the same type, so swapping them would still compile: formatos
        // holds F_ENT_K4R and formatosPDF holds F_PDF_K4R.
        c.clsProcesadorFicheros = &formatos;
        c.clsProcesadorPDF = &formatosPDF;
        c.clsGestorObjetos = &objetos;
        c.clsGestorParametros = &par;
        c.clsGestorErrores = &errores;
        c.clsGestorMensajes = &mensajes;
        c.clsGestorProgreso = &progreso;
        c.intNumeroDeclaracionProceso(p_lngNumero);
        return c;
    }
    QString strTexto(const char* p_szCodigo, const char* p_szTipo = "GRV") {
        return mensajes.strMensaje(p_szCodigo, p_szTipo, "C").trimmed();
    }

    // A valid certificate's records: a national recipient, a company withholder, no representative,
    // a signature in Bilbao.
    Coleccion Valores() {
        Coleccion v;
        // The records must exist before Poner() is called, since it looks each one up by its
        // object name.
        EXPECT_TRUE(Declaracion().booNuevo(v));
        Poner(v, "DECLARANTE", "NIF", QString("12345678Z"));
        Poner(v, "DECLARANTE", "NOMBRE", QString("PEREZ LOPEZ JUAN"));
        Poner(v, "DECLARANTE", "RET_NIF", QString("A48000004"));
        Poner(v, "DECLARANTE", "RET_NOM", QString("EMPRESA SA"));
        Poner(v, "DECK4R", "IMP_REFERENCIA", QString("REF-1"));
        Poner(v, "DECK4R", "DIA", QString("5"));
        Poner(v, "DECK4R", "MES", QString("MARZO"));
        Poner(v, "DECK4R", "ANYO", QString("2006"));
        Poner(v, "DECK4R", "LOCALIDAD", QString("BILBAO"));
        return v;
    }
    void Poner(Coleccion& p_v, const QString& p_strObjeto, const QString& p_strPropiedad,
               const Variante& p_valor) {
        // The value is assigned through the pointer to the record's own collection, so the change
        // shows in p_v.
        EXPECT_TRUE(
            objetos.AsignarValor(p_strObjeto, p_strPropiedad, p_valor, *p_v.Item(p_strObjeto).colValor()))
            << p_strPropiedad.toStdString();
    }
    QString strLeer(const Coleccion& p_v, const QString& p_strObjeto, const QString& p_strPropiedad) {
        QString s;
        objetos.RecuperarValor(p_strObjeto, p_strPropiedad, s, *p_v.Item(p_strObjeto).colValor());
        return s;
    }
    // A box's value: an amount, or the year of boxes 28 and 31.
    void Casilla(Coleccion& p_v, int32_t p_lngCasilla, int64_t p_lngUnidades) {
        QString o, p;
        // A failed ASSERT leaves only this method: the test goes on with the box unset.
        ASSERT_TRUE(objetos.booObtenerObjetoyPropiedadPorPartida(p_lngCasilla, o, p)) << p_lngCasilla;
        // A year is stored as a plain integer. Any other box takes whole units, so 150 is passed
        // as 150 * ESCALA ten-thousandths.
        if (p_lngCasilla == 28 || p_lngCasilla == 31)
            Poner(p_v, o, p, Variante(static_cast<int32_t>(p_lngUnidades)));
        else
            Poner(p_v, o, p, Variante(Moneda::DesdeDiezmilesimas(p_lngUnidades * Moneda::ESCALA)));
    }
};

// "code type: description" of each record.
inline QStringList Entradas(const Coleccion& p_Errores) {
    QStringList l;
    for (const Variante& v : p_Errores) {
        const auto r = v.colValor();
        l << r->Item("CODIGO").strCStr() + " " + r->Item("TIPO").strCStr() + ": " +
                 r->Item("DESCRIPCION").strCStr();
    }
    return l;
}

} // namespace ZJTestK4R
