#pragma once
// The re-validation under test: a small object dictionary with the object and property names that
// the data-file formats bind, the shipped messages, formats and code lists in a program folder of
// the test's own, and recipient records cut from data-file lines by the format processor.
#include "ClsGestorErrores.h"
#include "Carpetas.h"
#include "Dialogos.h"
#include "TestSupport.h"
#include "clsGestorMensajes.h"
#include "clsGestorParametros.h"
#include "clsInterfazAlmac.h"
#include "clsLstDescrip.h"
#include "clsPresentacion.h"
#include "clsProcesadorFicheros.h"
#include "clsgestorObjetos.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <map>
#include <string>
#include <vector>

namespace ZJTestValidaciones {

using Plataforma::Coleccion;
using Plataforma::Moneda;
using Plataforma::Variante;

// The shipped definitions as staged (in the ANSI code page).
inline const QString kPrnFuente = QStringLiteral(ZJ_STAGE_DIR "/MODIMP/_PRN");

// One property row of the object definitions: object, order, name, Spanish and Basque
// descriptions, memory type, mandatory, length, tag and data type.
struct Propiedad {
    const char* szObjeto;
    const char* szCampo;
    const char* szTipo;
    int intNum;
    const char* szTag;
    const char* szTipoDato = "TEXTO";
    bool booObligatorio = false;
};

inline const std::vector<Propiedad>& Propiedades() {
    static const std::vector<Propiedad> v = {
        // Submitter, records 0 and 6.
        {"PRESENTADOR", "EJERCICIO_0", "LNG", 4, "0", "NUMERO", true},
        {"PRESENTADOR", "NIF_PRE_0", "STR", 9, "0", "TEXTO", true},
        {"PRESENTADOR", "NOMBRE_PRE", "STR", 40, "0", "TEXTO", true},
        {"PRESENTADOR", "PROVINCIA_COD", "LNG", 2, "0", "CODIGO"},
        {"PRESENTADOR", "CP", "LNG", 5, "0", "CODIGO"},
        {"PRESENTADOR", "EJERCICIO_6", "LNG", 4, "6", "NUMERO", true},
        {"PRESENTADOR", "NIF_PRE_6", "STR", 9, "6", "TEXTO", true},
        {"PRESENTADOR", "NOM_CONTACTO", "STR", 40, "6"},
        {"PRESENTADOR", "TEL_PRE_6", "STR", 9, "6"},
        {"PRESENTADOR", "COD_PRO_6", "LNG", 2, "6", "CODIGO"},
        {"PRESENTADOR", "COD_MUN_6", "LNG", 5, "6", "CODIGO"},
        {"PRESENTADOR", "FIRMA_LOC_6", "STR", 30, "6"},
        {"PRESENTADOR", "FIRMA_DIA_6", "LNG", 2, "6", "ENTERO"},
        {"PRESENTADOR", "FIRMA_MES_6", "STR", 10, "6"},
        {"PRESENTADOR", "FIRMA_ANO_6", "LNG", 4, "6", "ENTERO"},
        {"PRESENTADOR", "TOT_RETENEDORES", "LNG", 9, "6", "ENTERO"},
        {"PRESENTADOR", "IMP_FIRMA", "STR", 50, ""},
        // Withholder, records 1 and 8.
        {"RETENEDOR", "EJERCICIO_1", "LNG", 4, "1", "NUMERO", true},
        {"RETENEDOR", "NIF_RET_1", "STR", 9, "1", "TEXTO", true},
        {"RETENEDOR", "NOMBRE_RET_1", "STR", 40, "1", "TEXTO", true},
        {"RETENEDOR", "COMPLEMENTARIA", "STR", 1, "1"},
        {"RETENEDOR", "SUSTITUTIVA", "STR", 1, "1"},
        {"RETENEDOR", "EJERCICIO_8", "LNG", 4, "8", "NUMERO", true},
        {"RETENEDOR", "NIF_RET_8", "STR", 9, "8", "TEXTO", true},
        {"RETENEDOR", "NOMBRE_RET_8", "STR", 40, "8", "TEXTO", true},
        {"RETENEDOR", "PROVINCIA_COD", "LNG", 2, "8", "CODIGO"},
        {"RETENEDOR", "NOM_CONTACTO", "STR", 40, "8"},
        {"RETENEDOR", "TEL_RET_8", "STR", 9, "8"},
        // Declaration, record 8.
        {"DEC_Z83", "IMP_TOT_PER_SIGNO", "STR", 1, "8"},
        // Caps of 13 characters on fields of 15: the line can hold one cent more than the cap.
        {"DEC_Z83", "IMP_TOT_PER_IMPORTE", "CUR", 13, "8", "IMPORTE"},
        {"DEC_Z83", "IMP_TOT_RET_ING_CUENTA", "CUR", 13, "8", "IMPORTE"},
        {"DEC_Z83", "FIRMA_LOC_8", "STR", 30, "8"},
        {"DEC_Z83", "FIRMA_DIA_8", "LNG", 2, "8", "ENTERO"},
        {"DEC_Z83", "FIRMA_MES_8", "STR", 10, "8"},
        {"DEC_Z83", "FIRMA_ANO_8", "LNG", 4, "8", "ENTERO"},
        {"DEC_Z83", "ENERO", "CUR", 14, "8", "IMPORTE"},
        {"DEC_Z83", "FEBRERO", "CUR", 14, "8", "IMPORTE"},
        {"DEC_Z83", "MARZO", "CUR", 14, "8", "IMPORTE"},
        {"DEC_Z83", "ABRIL", "CUR", 14, "8", "IMPORTE"},
        {"DEC_Z83", "MAYO", "CUR", 14, "8", "IMPORTE"},
        {"DEC_Z83", "JUNIO", "CUR", 14, "8", "IMPORTE"},
        {"DEC_Z83", "JULIO", "CUR", 14, "8", "IMPORTE"},
        {"DEC_Z83", "AGOSTO", "CUR", 14, "8", "IMPORTE"},
        {"DEC_Z83", "SEPTIEMBRE", "CUR", 14, "8", "IMPORTE"},
        {"DEC_Z83", "OCTUBRE", "CUR", 14, "8", "IMPORTE"},
        {"DEC_Z83", "NOVIEMBRE", "CUR", 14, "8", "IMPORTE"},
        {"DEC_Z83", "DICIEMBRE", "CUR", 14, "8", "IMPORTE"},
        {"DEC_Z83", "TOTAL", "CUR", 15, "8", "IMPORTE"},
        {"DEC_Z83", "IMP_FIRMA", "STR", 50, ""},
        // Recipient, record 2.
        {"PERCEPTOR", "EJERCICIO_2", "LNG", 4, "2", "NUMERO", true},
        {"PERCEPTOR", "NIF_RET_2", "STR", 9, "2", "TEXTO", true},
        {"PERCEPTOR", "NIF_PER_2", "STR", 9, "2"},
        {"PERCEPTOR", "NIF_REP_2", "STR", 9, "2"},
        {"PERCEPTOR", "NOM_PER_2", "STR", 40, "2", "TEXTO", true},
        {"PERCEPTOR", "COD_PRO", "LNG", 2, "2", "CODIGO"},
        {"PERCEPTOR", "CLAVE_PER", "STR", 1, "2", "TEXTO", true},
        {"PERCEPTOR", "SUBCLAVE", "LNG", 2, "2", "CODIGO"},
        {"PERCEPTOR", "DISCAPACIDAD", "LNG", 1, "2", "CODIGO"},
        {"PERCEPTOR", "CEUTA_MELILLA", "LNG", 1, "2", "ENTERO"},
        {"PERCEPTOR", "EJER_DEVEN", "LNG", 4, "2", "ENTERO"},
        {"PERCEPTOR", "SIGNO_PERC_INT", "STR", 1, "2"},
        {"PERCEPTOR", "IMP_PERC_INT", "CUR", 13, "2", "IMPORTE"},
        {"PERCEPTOR", "SIGNO_PERC_ESP", "STR", 1, "2"},
        {"PERCEPTOR", "VAL_PER_ESP", "CUR", 13, "2", "IMPORTE"},
        {"PERCEPTOR", "RET_PRACT", "CUR", 14, "2", "IMPORTE"},
        {"PERCEPTOR", "ING_CUEN_EFECT", "CUR", 14, "2", "IMPORTE"},
        {"PERCEPTOR", "ING_CUEN_REP", "CUR", 14, "2", "IMPORTE"},
        {"PERCEPTOR", "TOT_DESCEN", "LNG", 2, "2", "ENTERO"},
        {"PERCEPTOR", "CANT_NO_INTEG", "CUR", 14, "2", "IMPORTE"},
        {"PERCEPTOR", "GASTOS_SEG_SOC", "CUR", 14, "2", "IMPORTE"},
        {"PERCEPTOR", "PENSION_COMP_CONY", "CUR", 14, "2", "IMPORTE"},
        // A mandatory amount of another record type: never judged on a recipient line.
        {"PERCEPTOR", "OTRO_REGISTRO", "CUR", 3, "8", "IMPORTE", true},
    };
    return v;
}

inline QByteArray FilasPropiedades() {
    QByteArray pro;
    int intOrden = 0;
    for (const Propiedad& p : Propiedades()) {
        const QByteArray num = QByteArray::number(p.intNum);
        const QByteArray orden = QByteArray::number(++intOrden);
        // Descriptions that say whose language they are in.
        pro += QByteArray(p.szObjeto) + '|' + orden + '|' + p.szCampo + "|Des " + p.szCampo + "|Azal " +
               p.szCampo + '|' + p.szTipo + '|' + (p.booObligatorio ? "S" : "N") + "||" + num + '|' +
               p.szTag + '|' + orden + "|0||" + p.szTipoDato + "|0|TXT|" + num + "|TXT|" + num + "|S|0|\r\n";
    }
    return pro;
}

// An error record as compared by the tests: code, type and description.
struct Entrada {
    QString strCodigo, strTipo, strDescripcion;
    int intCorrelativo = 0;
    QString strReferencia;
};

inline std::vector<Entrada> Entradas(const Coleccion& p_colErrores) {
    std::vector<Entrada> v;
    for (const Variante& e : p_colErrores) {
        const auto r = e.colValor();
        v.push_back({r->Item("CODIGO").strValor(), r->Item("TIPO").strValor(),
                     r->Item("DESCRIPCION").strValor(), r->Item("CORRELATIVO").intValor(),
                     r->Item("REFERENCIA").strValor()});
    }
    return v;
}

// The codes in order, "829,945", as gtest prints them readably.
inline std::string Codigos(const Coleccion& p_colErrores) {
    QStringList l;
    for (const Entrada& e : Entradas(p_colErrores))
        l << e.strCodigo;
    return l.join(u',').toStdString();
}
inline std::string Codigos(const QStringList& p_codigos) {
    return p_codigos.join(u',').toStdString();
}

struct Entorno {
    QTemporaryDir dir;
    QString strPrn;
    ZJM05_GESMI::clsInterfazAlmac almac;
    ZJ05_GESOBJ::clsgestorObjetos gestor;
    ZJM05_GESMI::clsGestorMensajes msg;
    ZJM05_GESMI::clsGestorParametros par;
    ZJM05_GESMI::ClsGestorErrores err;
    ZJ05_VOZIDO::clsProcesadorFicheros formatos;
    ZJMZ8305::clsLstDescrip provincias;

    // p_booInstaladas: the shipped object definitions instead of the test's own.
    explicit Entorno(bool p_booInstaladas = false) {
        strPrn = dir.filePath("_PRN");
        QDir().mkpath(strPrn);
        for (const char* sz : {"SUBCLAVE.TXT", "DISCAPACIDAD.TXT", "MESES.TXT", "MENSAJES.TXT", "F_ENT.TXT"})
            EXPECT_TRUE(QFile::copy(kPrnFuente + "/" + sz, strPrn + "/" + sz)) << sz;
        Plataforma::FijarCarpetaPrograma(dir.path());
        if (p_booInstaladas) {
            EXPECT_TRUE(QFile::copy(kPrnFuente + "/OBJ_OBJ.TXT", dir.filePath("OBJ_OBJ.TXT")));
            EXPECT_TRUE(QFile::copy(kPrnFuente + "/OBJ_PRO.TXT", dir.filePath("OBJ_PRO.TXT")));
        } else {
            ZJTest::EscribirBytes(dir.filePath("OBJ_OBJ.TXT"),
                                  "DEC_Z83\r\nPERCEPTOR\r\nPRESENTADOR\r\nRETENEDOR\r\n");
            ZJTest::EscribirBytes(dir.filePath("OBJ_PRO.TXT"), FilasPropiedades());
        }
        almac.strFicheroObjetos(dir.filePath("OBJ_OBJ.TXT"));
        almac.strFicheroPropiedades(dir.filePath("OBJ_PRO.TXT"));
        EXPECT_TRUE(gestor.booCargarGestorObjetos(almac));
        msg.strFicheroMensajes(strPrn + "/MENSAJES.TXT");
        EXPECT_TRUE(msg.booCargarTabla());
        ZJTest::EscribirBytes(dir.filePath("PAR.TXT"), "N|TXT|Parametros|IDIOMA|IDIOMA|1||C|TXT\r\n");
        ZJTest::EscribirBytes(dir.filePath("P.INI"), "[Parametros]\r\nIDIOMA=C\r\n");
        bool booAceptado = false;
        EXPECT_TRUE(par.booCargar_FicConfiguracion(dir.filePath("PAR.TXT")));
        EXPECT_TRUE(par.booCargar_FicParametros(dir.filePath("P.INI"), booAceptado, false));
        EXPECT_TRUE(formatos.booFormatos_Cargar(strPrn + "/F_ENT.TXT"));
        // A few provinces, so that a code outside them is easy to name.
        ZJTest::EscribirBytes(
            strPrn + "/PROVINCIAS.TXT",
            "01|ALAVA\r\n08|BARCELONA\r\n20|GIPUZKOA\r\n28|MADRID\r\n46|VALENCIA\r\n48|BIZKAIA\r\n"
            "33|   \r\n");
        provincias.strSeparador = "|";
        provincias.intNumeroCampos = 2;
        provincias.intPosicionClave = 1;
        provincias.intPosicionDescripcion = 2;
        EXPECT_TRUE(provincias.booCargar_FicDescripciones(strPrn + "/PROVINCIAS.TXT"));
    }
    ~Entorno() { Plataforma::FijarCarpetaPrograma(QString()); }

    void Conectar(ZJMZ8305::clsPresentacion& p_pres) {
        p_pres.clsGestorObjetos = &gestor;
        p_pres.clsGestorMensajes = &msg;
        p_pres.clsGestorParametros = &par;
        p_pres.clsGestorErrores = &err;
        p_pres.clsProvincias = &provincias;
    }

    // The message text of the run's language, as the entries begin.
    QString strMensaje(const char* szCodigo, const char* szTipo = "GRV") const {
        return msg.strMensaje(szCodigo, szTipo,
                              const_cast<ZJM05_GESMI::clsGestorParametros&>(par).strParametro("IDIOMA"));
    }

    // A data-file line of the record type at its defaults with the given fields set, cut into its
    // MAO collection by the format processor.
    QString strLinea(const QString& p_strTipo, const std::map<QString, QString>& p_campos) const {
        QString strLinea = formatos.strGenerarRegistroValDefecto(p_strTipo);
        EXPECT_FALSE(strLinea.isEmpty()) << p_strTipo.toStdString();
        for (const auto& [strCampo, strValor] : p_campos)
            EXPECT_TRUE(formatos.booFTO_AsignarValor(strLinea, strValor, strCampo, QString(), 0, p_strTipo))
                << strCampo.toStdString() << "=" << strValor.toStdString();
        return strLinea;
    }
    Coleccion MAO(const QString& p_strTipo, const std::map<QString, QString>& p_campos) const {
        Coleccion mao;
        QString strFormato;
        EXPECT_TRUE(formatos.booFTO_MAO(strLinea(p_strTipo, p_campos), mao, strFormato));
        EXPECT_EQ(strFormato, p_strTipo);
        return mao;
    }

    // A value record of the object at its defaults with the given values, added to p_colDatos.
    std::shared_ptr<Coleccion> Registro(Coleccion& p_colDatos, const QString& p_strObjeto,
                                        const std::map<QString, Variante>& p_valores) {
        auto col = Coleccion::Nueva();
        EXPECT_TRUE(gestor.booCrearObjeto(p_strObjeto, *col));
        for (const auto& [strPropiedad, valor] : p_valores)
            EXPECT_TRUE(gestor.AsignarValor(p_strObjeto, strPropiedad, valor, *col))
                << strPropiedad.toStdString();
        p_colDatos.booAgregar(Variante(col), p_strObjeto);
        return col;
    }

    Moneda curValor(const Coleccion& p_colDatos, const QString& p_strObjeto, const QString& p_strPropiedad) {
        Moneda cur;
        EXPECT_TRUE(gestor.RecuperarValor(p_strObjeto, p_strPropiedad, cur,
                                          *p_colDatos.Item(p_strObjeto).colValor()));
        return cur;
    }
    QString strValor(const Coleccion& p_colDatos, const QString& p_strObjeto, const QString& p_strPropiedad) {
        QString str;
        EXPECT_TRUE(gestor.RecuperarValor(p_strObjeto, p_strPropiedad, str,
                                          *p_colDatos.Item(p_strObjeto).colValor()));
        return str;
    }
};

// A valid NIF of each kind the rules tell apart.
namespace Nif {
inline const QString PF = QStringLiteral("12345678Z");   // natural person
inline const QString PF2 = QStringLiteral("11111111H");  // another natural person
inline const QString NIE = QStringLiteral("X1234567L");  // foreigner with a NIE
inline const QString SL = QStringLiteral("B12345674");   // limited company
inline const QString SA = QStringLiteral("A12345674");   // public limited company
inline const QString CB = QStringLiteral("E12345674");   // community of goods
inline const QString CP = QStringLiteral("H12345674");   // owners' community
inline const QString ORG = QStringLiteral("P1234567D");  // local body
inline const QString MALO = QStringLiteral("12345678A"); // wrong control letter
} // namespace Nif

inline Moneda Euros(int64_t p_lngCentimos) {
    return Moneda::DesdeDiezmilesimas(p_lngCentimos * 100);
}

} // namespace ZJTestValidaciones
