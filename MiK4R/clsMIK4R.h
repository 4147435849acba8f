#pragma once
// One certificate of the run, from its data-file lines to its last record: the check of every
// line against the record formats, the certificate's reference, the check of its record
// conditions, its value records and their loading. Each finding becomes a print error record of
// the run's collection; the last record of the certificate is "098" (passed) or "099".
//
//   clsMIK4R cert;
//   cert.clsProcesadorFicheros = &formatos; ... cert.clsGestorProgreso = &progreso;
//   cert.intNumeroDeclaracionProceso(3);
//   cert.booProcesarDeclaracion(colLineas, colErrores, "REF0000003");   // colLineas is consumed
#include "Coleccion.h"
#include "ServiciosModuloImpresion.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace ZJMK4R05 {

class clsDeclaracion;

class clsMIK4R {
public:
    ZJM05_GESIMP::ClsProcesadorImpresion* ClsProcesadorImpresion = nullptr;
    ZJ05_VOZIDO::clsProcesadorFicheros* clsProcesadorFicheros = nullptr;
    ZJ05_GESOBJ::clsgestorObjetos* clsGestorObjetos = nullptr;
    ZJ05_VOZIDO::clsProcesadorFicheros* clsProcesadorPDF = nullptr;
    ZJM05_GESMI::clsGestorParametros* clsGestorParametros = nullptr;
    ZJM05_GESMI::ClsGestorErrores* clsGestorErrores = nullptr;
    ZJM05_GESMI::clsGestorMensajes* clsGestorMensajes = nullptr;
    ZJM05_GESPROG::clsGestorProgreso* clsGestorProgreso = nullptr;

    // The module's own folder, where the copy of the last barcode record "QVSPDF.TXT" is kept;
    // the program's folder when empty.
    QString strCarpetaModulo;

    // The certificate's number in the run ("CORRELATIVO" of its records).
    void intNumeroDeclaracionProceso(int32_t p_lngNumeroDeclaracion) { m_lngNumero = p_lngNumeroDeclaracion; }

    // The types of the certificate's lines already found by the caller (line text to "TIPO_REG"),
    // so that no line is identified twice.
    void TiposConocidos(QHash<QString, QString> p_hashTipos) { m_hashTipos = std::move(p_hashTipos); }
    // What the caller found in the lines as it read them (control characters), by the line's
    // position (from 1) among the certificate's lines: the format check of the certificate tells
    // them with its own, once for each line.
    void FaltasLeidas(QHash<int32_t, QStringList> p_hashFaltas) { m_hashFaltas = std::move(p_hashFaltas); }

    // The run's record that a fault of the run itself (a count of copies that is no count) has
    // been told in a box: one box per run, each certificate still failing with its own records.
    // Null: each certificate tells it.
    bool* pbooCopiasAvisadas = nullptr;

    // True when no step failed (a cancel alone does not make it false). The lines are consumed by
    // the loading; every record goes into p_colErrores.
    bool booProcesarDeclaracion(Plataforma::Coleccion& p_Registros, Plataforma::Coleccion& p_colErrores,
                                const QString& p_strReferencia);
    // The field of the first line of that type, as it stands; empty when no line has the type.
    QString strReferenciaDeclaracion(const Plataforma::Coleccion& p_Registros,
                                     const QString& p_strTipoRegistro, const QString& p_strClave);
    // A "P00IM" value in cents with its decimal point put in ("000000012345" gives "0000000123.45");
    // any other box's value unchanged.
    static QString strConvertirValorFIC(const QString& p_strTipo, const QString& p_strValor);

    // The barcode of a validated and completed certificate: its data record (also under "1" of
    // p_colPDF and in "QVSPDF.TXT"), its picture, whose path goes to "PDF_BMP_01" of "OTROS".
    bool booObtenerFicheroPDF(Plataforma::Coleccion& p_colDEC_Valores, Plataforma::Coleccion& p_colPDF);

private:
    // The tests reach the loading on its own through it.
    friend class ClsMIK4RPrueba;

    struct Condicion {
        QString strTipo;
        int32_t lngPosicion = 0; // above 0: the line there has the type; else lngCantidad lines have it
        int32_t lngCantidad = 0;
        QString strMensaje;
    };

    bool booComprobarFormatoRegistros(const Plataforma::Coleccion& p_Registros,
                                      Plataforma::Coleccion& p_colErrores, const QString& p_strReferencia);
    bool booComprobarCondicionesRegistros(const Plataforma::Coleccion& p_Registros,
                                          Plataforma::Coleccion& p_colErrores,
                                          const QString& p_strReferencia);
    bool booAñadirCondicion(const QString& p_strTipo, int32_t p_lngPosicion, int32_t p_lngCantidad,
                            const QString& p_strMensaje, std::vector<Condicion>& p_Condiciones);
    bool booEvaluarCondiciones(const Plataforma::Coleccion& p_Registros,
                               const std::vector<Condicion>& p_Condiciones, const QString& p_strReferencia,
                               Plataforma::Coleccion& p_colErrores);
    bool booCargarDeclaracion(Plataforma::Coleccion& p_Registros, Plataforma::Coleccion& p_colDEC_Valores,
                              Plataforma::Coleccion& p_colErrores, const QString& p_strReferencia);
    bool booValidarTipoPartidas(const QString& p_strTipo, int32_t p_lngPartida,
                                const QString& p_strTipoExterno, QStringList& p_Faltas);
    bool booAsignarFIC_MEM(const QString& p_strObjeto, const QString& p_strPropiedad,
                           const QString& p_strValor, Plataforma::Coleccion& p_colDEC_Valores);
    bool booValidarTopesImportes(const QString& p_strObjeto, const QString& p_strPropiedad,
                                 int32_t p_lngPartida, const QString& p_strValor, const QString& p_strTipo,
                                 QStringList& p_Faltas);

    // Origin, postal code parts, currency and print version of the certificate's records.
    bool booObtenerValoresCalculados(Plataforma::Coleccion& p_colDEC_Valores, bool p_booQVS);
    // The copies of the certificate on the page of its language, as one print job; false, with
    // the reason in m_strFalloImpresion, when the count of copies is no whole number from 0 to 99,
    // copies were asked and no page was made, or the job was not made whole.
    bool booImprimirDeclaracion(Plataforma::Coleccion& p_colDEC_Valores, const QString& p_strIdioma);
    // The barcode picture named in "OTROS" deleted, whether the certificate printed or not.
    void BorrarImagen(Plataforma::Coleccion& p_colDEC_Valores);
    // A certificate task given this certificate's number and managers.
    void PrepararDeclaracion(clsDeclaracion& p_dec) const;
    // The "QVS" key of the run's parameter file is "S".
    bool booOrigenQVS() const;
    // Copies replacing the target, the copy for the user alone; errors are ignored.
    static void CopiarFichero(const QString& p_strOrigen, const QString& p_strDestino);
    // Deletes the file; a missing file or an empty path is no error.
    static void BorrarFichero(const QString& p_strRuta);

    // The line's "TIPO_REG" by the format that identifies it; empty for a line of no format. Each
    // line of the certificate is identified once, whichever check asks.
    QString strTipoRegistro(const QString& p_strLinea);
    // The message's text in the run's language, trimmed.
    QString strMensaje(const QString& p_strCodigo, const QString& p_strTipo) const;
    bool booAgregarError(const QString& p_strCodigo, const QString& p_strTipo,
                         const QString& p_strDescripcion, const QString& p_strReferencia,
                         Plataforma::Coleccion& p_colErrores);
    bool booCancelado() const;
    void Progreso(int32_t p_lngValor);
    void Paso(const QString& p_strCodigo);

    // Why the certificate was not printed, when its barcode or its print step failed.
    QString m_strFalloImpresion;
    int32_t m_lngNumero = 0;
    int32_t m_lngProgreso = 0;
    QHash<QString, QString> m_hashTipos;
    QHash<int32_t, QStringList> m_hashFaltas;
};

} // namespace ZJMK4R05
