#pragma once
// The storage object: at most one open database, and everything the system asks of it.
//
//   clsInterfazAlmacDAO36 almac;
//   almac.booConectar(strRuta, false, false);          // shared, read-write
//   almac.booEjecutarSQL(strSQL, true, false);         // then almac.booClaveDuplicada()
//   Coleccion datos;
//   almac.booRecuperarDatosSQL("SELECT ...", datos);   // rows: collections of trimmed texts
//   almac.Dtb()                                        // the open database, for batches
//                                                      // (TransaccionBD, SentenciaBD) and helpers
//
// Shapes of the collections (items are Variante; nested collections are shared):
//   row set        rows in reading order, each a collection of texts (keyed by field name only
//                  with p_booIndexar)
//   code list      entries "K_"+code (or "K_"+order) with "CODIGO", "DES_CAS", "DES_EUS"
//   condition      "CAMPO", "TIPO" ("NUMERICO": a number, anything else a text), "VALOR"
//   parameter      "PARAMETRO", "VALOR"
//   design record  "TABLA", "CAMPOS" (a collection of field names)
//   query result   rows, each a collection of untrimmed texts keyed by column name
#include "BaseDatos.h"
#include "Coleccion.h"
#include "PlantillaBD.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace ZJ05_GESBAS {

class clsSGBD;

class clsInterfazAlmacDAO36 {
public:
    clsInterfazAlmacDAO36();
    ~clsInterfazAlmacDAO36();
    clsInterfazAlmacDAO36(const clsInterfazAlmacDAO36&) = delete;
    clsInterfazAlmacDAO36& operator=(const clsInterfazAlmacDAO36&) = delete;

    // The open database, or null. Callers hand it on and never close it.
    const std::shared_ptr<BaseDatos>& Dtb() const { return m_dtb; }
    void EstablecerDtb(std::shared_ptr<BaseDatos> dtb) { m_dtb = std::move(dtb); }

    bool booEjecutarSQL(const QString& p_strSQL, bool p_booMensajeError, bool p_booMensajeSiDuplicado);
    bool booClaveDuplicada() const;
    bool booConectar(const QString& p_strBD, bool p_booExclusivo, bool p_booSoloLectura);
    bool booAgregarLista(const QString& p_strNombre, const QString& p_strCampoCodigo,
                         bool p_booCodigoNumerico, const QString& p_strCampoDesCas,
                         const QString& p_strCampoDesEus, const QString& p_strCampoOrden,
                         const QString& p_strTabla, Plataforma::Coleccion& p_Listas,
                         bool p_booKeyOrden = false);
    bool booRecuperarDatosSQL(const QString& p_strSQL, Plataforma::Coleccion& p_Datos,
                              bool p_booIndexar = false);
    bool booObtenerDatosQuery(const QString& p_strNombreQuery,
                              const Plataforma::Coleccion& p_colParametrosQuery,
                              Plataforma::Coleccion& p_colResultado);
    bool booRecuperarDatos(const Plataforma::Coleccion& p_Campos, const Plataforma::Coleccion& p_Tablas,
                           const Plataforma::Coleccion& p_Opciones,
                           const Plataforma::Coleccion& p_CamposOrdenacion, Plataforma::Coleccion& p_Datos);
    void CerrarBD();
    // The engine's check of the open database: a damaged file is shown (naming it, title "Base de
    // Datos") and gives false.
    bool booComprobarIntegridad();
    bool booValidarDiseñoBaseDatos(Plataforma::Coleccion& p_Diseño);
    // The open database against its template's design (PlantillaBD.h), in the user's language: a
    // refusal is shown in a box titled "Comprobación del diseño de la Base de Datos" and gives
    // false, the database as it was. The static form for a database opened without a storage object.
    // booAdmitirAñadidos: its harmless additions are let be (PlantillaBD::booAñadidoInocuo).
    bool booComprobarDiseño(const PlantillaBD& plantilla, const QStringList& tablasAparte,
                            const QString& strIdioma, bool booAdmitirAñadidos = false);
    static bool booComprobarDiseño(BaseDatos& dtb, const PlantillaBD& plantilla,
                                   const QStringList& tablasAparte, const QString& strIdioma,
                                   bool booAdmitirAñadidos = false);
    bool booCargarColeccion(Plataforma::Coleccion& p_Col, const QString& p_strSQL, int32_t p_lngMaximo);

    // A query with parameters that its caller keeps as SQL text, ":NAME" for each parameter;
    // booObtenerDatosQuery finds it by name before the database's stored queries.
    void DefinirConsulta(const QString& strNombre, const QString& strSQL);

private:
    bool booCrearLista(Plataforma::Coleccion& lista, const QString& strCampoCodigo, bool booCodigoNumerico,
                       const QString& strCampoDesCas, const QString& strCampoDesEus,
                       const QString& strCampoOrden, const QString& strTabla, bool booKeyOrden);
    // The conditions as "[F]='text' AND [G]=5"; booCorrecto false (after the box) when a
    // "NUMERICO" value is not a number.
    QString strConstruirWhere(const Plataforma::Coleccion& p_Opciones, bool& booCorrecto);

    std::unique_ptr<clsSGBD> m_sgbd;
    std::shared_ptr<BaseDatos> m_dtb;
};

} // namespace ZJ05_GESBAS
