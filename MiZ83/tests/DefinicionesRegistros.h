#pragma once
// A print run's record classes on their real services: the data-file formats shipped in "_PRN"
// (F_ENT.TXT), its messages, parameters and provinces, and an object dictionary made from the
// objects and properties that F_ENT binds, with small barcode formats S01 and S02 over it.
// Data lines are built by the record format engine from valid values, changed field by field.
// No test framework here: the benchmarks build their runs on it too (the module's own headers by
// path, since the main program has headers of the same names).
#include "ClsGestorErrores.h"
#include "CodePage.h"
#include "../Principal.h"
#include "../clsDeclaracion.h"
#include "clsGestorMarImpMI.h"
#include "../../DLL/GestorModuloImpresion/clsGestorMensajes.h"
#include "clsGestorParametros.h"
#include "clsInterfazAlmac.h"
#include "../clsLstDescrip.h"
#include "../clsPresentacion.h"
#include "clsProcesadorFicheros.h"
#include "clsgestorObjetos.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <vector>

namespace ZJTestRegistros {

inline QByteArray bytLeer(const QString& strRuta) {
    QFile f(strRuta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
inline bool booEscribir(const QString& strRuta, const QByteArray& bytTexto) {
    QFile f(strRuta);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytTexto) == bytTexto.size();
}

inline const QString kPrn = QStringLiteral(ZJ_STAGE_DIR "/MODIMP/_PRN");

using Campos = std::vector<std::pair<QString, QString>>;

// Valid values of every record type, by field name (amounts in hundredths).
inline const std::map<QString, Campos>& ValoresValidos() {
    static const std::map<QString, Campos> m = {
        {"0",
         {{"MODELO_0", "Z83"},
          {"EJERCICIO_0", "2005"},
          {"NIF_PRE_0", "12345678Z"},
          {"NOMBRE_PRE", "GARCIA LOPEZ ANA"},
          {"SIGLAS", "CL"},
          {"VIA", "MAYOR"},
          {"NUMERO", "7"},
          {"MUNICIPIO", "VILLA DEL AÑO"},
          {"PROVINCIA_COD", "48"},
          {"CP", "48001"},
          {"IDIOMA", "C"}}},
        {"6",
         {{"EJERCICIO_6", "2005"},
          {"NIF_PRE_6", "12345678Z"},
          {"NOM_CONTACTO", "GARCIA LOPEZ ANA"},
          {"TEL_PRE_6", "944000000"},
          {"TEL_CONTACTO", "944000000"},
          {"COD_PRO_6", "48"},
          {"COD_MUN_6", "20"},
          {"FIRMA_LOC_6", "BILBAO"},
          {"FIRMA_DIA_6", "15"},
          {"FIRMA_MES_6", "ENERO"},
          {"FIRMA_ANO_6", "2006"},
          {"TOT_RETENEDORES", "2"},
          {"TOT_PERCEPTORES", "3"},
          {"REF_6", "PRES000000001"}}},
        {"1",
         {{"MODELO_1", "Z83"},
          {"EJERCICIO_1", "2005"},
          {"NIF_RET_1", "A48000004"},
          {"NOMBRE_RET_1", "TALLERES UNIDOS SA"},
          {"SIGLAS", "AV"},
          {"VIA", "LIBERTAD"},
          {"NUMERO", "12"},
          {"MUNICIPIO", "BILBAO"},
          {"MUNICIPIO_COD", "20"},
          {"CP", "48005"}}},
        {"8",
         {{"EJERCICIO_8", "2005"},
          {"NIF_RET_8", "A48000004"},
          {"NOMBRE_RET_8", "TALLERES UNIDOS SA"},
          {"PROVINCIA_COD", "48"},
          {"NOM_CONTACTO", "PEREZ RUIZ LUIS"},
          {"TEL_RET_8", "944111111"},
          {"TEL_CONTACTO", "944111111"},
          {"REF_8", "DECL000000001"},
          {"IMP_TOT_PER_IMPORTE", "0"},
          {"IMP_TOT_RET_ING_CUENTA", "0"},
          {"TOT_PER", "0"},
          {"FIRMA_LOC_8", "BILBAO"},
          {"FIRMA_DIA_8", "20"},
          {"FIRMA_MES_8", "ENERO"},
          {"FIRMA_ANO_8", "2006"}}},
        {"2",
         {{"MODELO_2", "Z83"},
          {"EJERCICIO_2", "2005"},
          {"NIF_RET_2", "A48000004"},
          {"NIF_PER_2", "11111111H"},
          {"NOM_PER_2", "GARCIA LOPEZ JUAN"},
          {"COD_PRO", "48"},
          {"CLAVE_PER", "A"},
          {"SUBCLAVE", "0"},
          {"DISCAPACIDAD", "0"},
          {"EJER_DEVEN", "0"},
          {"IMP_PERC_INT", "100000"},
          {"VAL_PER_ESP", "20000"},
          {"RET_PRACT", "15000"},
          {"ING_CUEN_EFECT", "2000"}}},
    };
    return m;
}

struct Propiedad {
    QString strObjeto, strPropiedad, strTipo, strTipoDato, strTag;
    int intLongitud = 0, intContador = 0, intPartida = 0;
    bool booObligatoria = false;
};

// The properties F_ENT binds, each once, with counters from 1001 and box numbers (amounts of
// DEC_Z83 and PERCEPTOR) from 1, so that the counters' keys and the boxes' keys never meet.
inline std::vector<Propiedad> PropiedadesDeFormatos(const QString& p_strFEnt) {
    std::vector<Propiedad> v;
    QSet<QString> vistas;
    int intContador = 1000, intPartida = 0;
    const auto Agregar = [&](Propiedad p) {
        if (vistas.contains(p.strObjeto + '.' + p.strPropiedad)) return;
        vistas.insert(p.strObjeto + '.' + p.strPropiedad);
        p.intContador = ++intContador;
        if (p.strTipo == "CUR" && (p.strObjeto == "DEC_Z83" || p.strObjeto == "PERCEPTOR"))
            p.intPartida = ++intPartida;
        v.push_back(p);
    };
    for (const QByteArray& bytLinea : bytLeer(p_strFEnt).split('\n')) {
        const QString strLinea = Plataforma::strDesdeAnsi(bytLinea).trimmed();
        if (strLinea.isEmpty() || strLinea.startsWith('|')) continue;
        QStringList c = strLinea.split('|');
        for (QString& s : c)
            s = s.trimmed();
        while (c.size() < 12)
            c << QString();
        if (c[9].isEmpty() || c[10].isEmpty()) continue;
        Propiedad p;
        p.strObjeto = c[9];
        p.strPropiedad = c[10];
        p.strTag = c[0];
        p.intLongitud = c[4].toInt();
        p.booObligatoria = c[8] == "S";
        if (c[11] == "IMPORTE") {
            p.strTipo = "CUR";
            p.strTipoDato = "IMPORTE";
        } else if (c[3].startsWith("NUM")) {
            p.strTipo = "LNG";
            p.strTipoDato = "ENTERO";
        } else {
            p.strTipo = "STR";
            p.strTipoDato = "TEXTO";
        }
        Agregar(p);
    }
    // Written by the run, read by the forms: no field of their own.
    Agregar({"RETENEDOR", "MARCA_ESTADISTICA", "STR", "TEXTO", "1", 1});
    Agregar({"DEC_Z83", "IMP_FIRMA", "STR", "TEXTO", "8", 60});
    Agregar({"PRESENTADOR", "IMP_FIRMA", "STR", "TEXTO", "6", 60});
    Agregar({"OTROS", "SELLO", "STR", "TEXTO", "0", 13});
    Agregar({"OTROS", "DIR_ETIQUETA", "STR", "TEXTO", "0", 23});
    return v;
}

inline QByteArray FilaPropiedad(const Propiedad& p, int intOrden) {
    const QByteArray n = QByteArray::number(p.intLongitud);
    return Plataforma::bytAAnsi(p.strObjeto + '|' + QString::number(intOrden) + '|' + p.strPropiedad + '|' +
                                p.strPropiedad + " (es)|" + p.strPropiedad + " (eu)|" + p.strTipo + '|' +
                                (p.booObligatoria ? "S" : "N") + "||") +
           n + '|' + Plataforma::bytAAnsi(p.strTag) + '|' + QByteArray::number(p.intContador) + '|' +
           QByteArray::number(p.intPartida) + "||" + Plataforma::bytAAnsi(p.strTipoDato) + '|' +
           (p.strTipo == "CUR" ? "2" : "0") + "|TXT|" + n + "|TXT|" + n + "|S|0|\r\n";
}

// One field line of a barcode format: its key is the counter given.
inline QByteArray FilaPDF(const char* szFormato, int intClave, const QString& strCampo, int intLongitud) {
    return QByteArray(szFormato) + '|' + QByteArray::number(intClave) + '|' + Plataforma::bytAAnsi(strCampo) +
           "|TXT|" + QByteArray::number(intLongitud) + "| | |" + Plataforma::bytAAnsi(strCampo) +
           "| | | \r\n";
}

struct ServiciosRegistros {
    QTemporaryDir dir;
    std::vector<Propiedad> propiedades;
    ZJ05_VOZIDO::clsProcesadorFicheros procDatos, procPDF;
    ZJM05_GESMI::clsInterfazAlmac almac;
    ZJ05_GESOBJ::clsgestorObjetos gestor;
    ZJM05_GESMI::clsGestorMensajes msg;
    ZJM05_GESMI::clsGestorParametros par;
    ZJM05_GESMI::ClsGestorErrores err;
    ZJMZ8305::clsLstDescrip provincias;
    clsGestorMarImpMI marcas;
    std::unique_ptr<ZJMZ8305::clsPresentacion> pres;
    // The barcode formats' fields: S01 the withholder's NIF and name, the seal, the submitter's
    // NIF and municipality and the box of the declared payments; S02 the recipient's NIF, name
    // and the box of its payments in money.
    static inline const char* kCamposS01[] = {"RETENEDOR.NIF_RET_1", "RETENEDOR.NOMBRE_RET_1", "OTROS.SELLO",
                                              "PRESENTADOR.NIF_PRE_0", "PRESENTADOR.MUNICIPIO"};
    static inline const char* kCamposS02[] = {"PERCEPTOR.NIF_PER_2", "PERCEPTOR.NOM_PER_2"};

    // What could not be loaded or built; empty when all went well.
    QStringList lstFallos;

    void Exigir(bool booBien, const QString& strQue) {
        if (!booBien) lstFallos << strQue;
    }

    ServiciosRegistros() {
        propiedades = PropiedadesDeFormatos(kPrn + "/F_ENT.TXT");
        QByteArray pro;
        QHash<QString, int> orden;
        for (const Propiedad& p : propiedades)
            pro += FilaPropiedad(p, ++orden[p.strObjeto]);
        booEscribir(dir.filePath("OBJ_OBJ.TXT"),
                    "DEC_Z83\r\nOTROS\r\nPERCEPTOR\r\nPRESENTADOR\r\nRETENEDOR\r\n");
        booEscribir(dir.filePath("OBJ_PRO.TXT"), pro);
        almac.strFicheroObjetos(dir.filePath("OBJ_OBJ.TXT"));
        almac.strFicheroPropiedades(dir.filePath("OBJ_PRO.TXT"));
        Exigir(gestor.booCargarGestorObjetos(almac), "OBJ_PRO");

        QByteArray pdf;
        for (const char* sz : kCamposS01)
            pdf += FilaPDF("S01", pPropiedad(sz).intContador, pPropiedad(sz).strPropiedad, 20);
        pdf += FilaPDF("S01", pPropiedad("DEC_Z83.IMP_TOT_PER_IMPORTE").intPartida, "K_TOTAL", 15);
        for (const char* sz : kCamposS02)
            pdf += FilaPDF("S02", pPropiedad(sz).intContador, pPropiedad(sz).strPropiedad, 40);
        pdf += FilaPDF("S02", pPropiedad("PERCEPTOR.IMP_PERC_INT").intPartida, "K_PERC", 15);
        booEscribir(dir.filePath("F_PDF.TXT"), pdf);
        Exigir(procPDF.booFormatos_Cargar(dir.filePath("F_PDF.TXT")), "F_PDF");
        Exigir(procDatos.booFormatos_Cargar(kPrn + "/F_ENT.TXT"), "F_ENT");

        msg.strFicheroMensajes(kPrn + "/MENSAJES.TXT");
        Exigir(msg.booCargarTabla(), "MENSAJES");
        Exigir(par.booCargar_FicConfiguracion(kPrn + "/PAR_ENTRADA.TXT"), "PAR_ENTRADA");
        Parametros("S", "C");
        provincias.strSeparador = "|";
        provincias.intNumeroCampos = 2;
        provincias.intPosicionClave = 1;
        provincias.intPosicionDescripcion = 2;
        Exigir(provincias.booCargar_FicDescripciones(kPrn + "/PROVINCIAS.TXT"), "PROVINCIAS");
        Exigir(err.booInicializar(kPrn + "/F_LOG.TXT"), "F_LOG");
        ZJMZ8305::Principal::EstablecerMarcasImportacion(&marcas);
        NuevaPresentacion();
    }
    ~ServiciosRegistros() {
        if (pres) pres->Terminar();
        ZJMZ8305::Principal::EstablecerMarcasImportacion(nullptr);
    }

    void NuevaPresentacion() {
        if (pres) pres->Terminar();
        pres = std::make_unique<ZJMZ8305::clsPresentacion>();
        pres->clsProcesadorFicheros = &procDatos;
        pres->clsProcesadorPDF = &procPDF;
        pres->clsGestorObjetos = &gestor;
        pres->clsGestorMensajes = &msg;
        pres->clsGestorParametros = &par;
        pres->clsGestorErrores = &err;
        pres->clsProvincias = &provincias;
        pres->strSelloDigital = "QVS A1B2C3D4E";
        Exigir(pres->booAsignarValoresPorDefecto(), "valores por defecto");
    }

    // The run's parameters, with the marks file when one is given.
    void Parametros(const QString& strQvs, const QString& strTipoOrigen,
                    const QString& strMarcas = QString()) {
        const QString strIni = dir.filePath("PARAMETROS.INI");
        booEscribir(strIni,
                    Plataforma::bytAAnsi(
                        "[Parametros]\r\nQVS=" + strQvs + "\r\nFICHERODATOS=" + dir.filePath("DATOS.TXT") +
                        "\r\nFICHEROERRORES=" + dir.filePath("ERRORES.TXT") + "\r\nIDIOMA=C\r\nTIPO_ORIGEN=" +
                        strTipoOrigen + "\r\n[QVS]\r\nFicheroMarcasImportacion=" + strMarcas + "\r\n"));
        bool booAceptado = false;
        Exigir(par.booCargar_FicParametros(strIni, booAceptado, false), "parametros");
        Exigir(marcas.booCargarFicheroMarcas(strIni), "marcas");
    }

    const Propiedad& pPropiedad(const QString& strObjetoPropiedad) {
        for (const Propiedad& p : propiedades)
            if (p.strObjeto + '.' + p.strPropiedad == strObjetoPropiedad) return p;
        lstFallos << "sin propiedad " + strObjetoPropiedad;
        static const Propiedad vacia;
        return vacia;
    }

    // A line of the record type with the valid values, then the changes.
    QString Linea(const QString& strTipo, const Campos& cambios = {}) {
        QString strLinea = procDatos.strGenerarRegistroValDefecto(strTipo);
        Exigir(!strLinea.isEmpty(), "registro " + strTipo);
        for (const Campos* c : {&ValoresValidos().at(strTipo), &cambios})
            for (const auto& [campo, valor] : *c)
                Exigir(procDatos.booFTO_AsignarValor(strLinea, valor, campo, QString(), 0, strTipo),
                       campo + "=" + valor);
        return strLinea;
    }
    QString Campo(const QString& strLinea, const QString& strCampo) const {
        QString strFormato;
        return procDatos.strFTO_ExtraerCampo(strLinea, strCampo, QString(), 0, strFormato);
    }

    // A new declaration of the run, as the reading makes it.
    std::shared_ptr<ZJMZ8305::clsDeclaracion> NuevaDeclaracion() {
        auto dec = std::make_shared<ZJMZ8305::clsDeclaracion>();
        dec->objPresentacion = pres.get();
        dec->objGrupoPerceptor.objDeclaracion = dec.get();
        pres->colDeclaraciones.booAgregar(Plataforma::Variante(dec));
        dec->intNumeroDeclaracion = pres->intNumeroDeclaracionProceso();
        return dec;
    }
};

} // namespace ZJTestRegistros
