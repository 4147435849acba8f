#pragma once
// The print run's value records joined to the field texts a data-file record is cut into:
//
//   booAgregarObjeto(objetos, "retenedor", col);          // col["RETENEDOR"]: a record at its defaults
//   booMAO_MEM(objetos, colMAO, col, "RETENEDOR");        // the record's texts, by memory type
//   strConvertirValorFIC("IMPORTE", "1234567")            // "12345.67"
//   booObtenerImportesEspeciales(objetos, col, "DEC_Z83", colSalida);   // K_27 = "1235", ...
//   strCalcularDireccionEtiquetas(pres, true)              // "CLMAYOR 7,01234,VILLANU"
//
// The four data-file text conversions are the print modules' own (FuncConversionYColeccionesFIC).
#include "Coleccion.h"
#include "FuncConversionYColeccionesFIC.h"

#include <QString>

#include <vector>

namespace ZJ05_GESOBJ {
class clsgestorObjetos;
}

namespace ZJMZ8305 {

class clsPresentacion;

namespace FuncionesEspecialesObjetos {

using ZJM05_GESMI::FuncConversionYColecciones::booFIC_MEM_Boolean;
using ZJM05_GESMI::FuncConversionYColecciones::curFIC_MEM_Currency;
using ZJM05_GESMI::FuncConversionYColecciones::lngFIC_MEM_Long;
using ZJM05_GESMI::FuncConversionYColecciones::strFIC_MEM_String;

// The value record held under p_strObjeto; null when there is none.
std::shared_ptr<Plataforma::Coleccion> colRegistro(const Plataforma::Coleccion& p_colValores, const QString& p_strObjeto);
// The same, where its absence is a fault of the run: a run-time error naming it.
std::shared_ptr<Plataforma::Coleccion> colRegistroExigido(const Plataforma::Coleccion& p_colValores,
                                                          const QString& p_strObjeto);

// A new record of the object (name trimmed, in capitals) added under its name; false when it
// cannot be made or the name is already there (after a box).
bool booAgregarObjeto(const ZJ05_GESOBJ::clsgestorObjetos& p_objGestor, const QString& p_strObjeto,
                      Plataforma::Coleccion& p_colDestino);
// Every property of the object with a text in the MAO collection converted and written into the
// object's record of p_colValores; the others keep their values.
bool booMAO_MEM(const ZJ05_GESOBJ::clsgestorObjetos& p_objGestor, const Plataforma::Coleccion& p_colMAO,
                Plataforma::Coleccion& p_colValores, const QString& p_strObjeto);

// An object's properties in definition order with what the conversions ask of each, read once
// so that a run converting many records of one object does not look them up per record.
struct PropiedadMemoria {
    QString strPropiedad;
    QString strTipoMemoria; // in capitals
    int32_t lngPartida = 0;
};
std::vector<PropiedadMemoria> PropiedadesMemoria(const ZJ05_GESOBJ::clsgestorObjetos& p_objGestor,
                                                 const QString& p_strObjeto);
// As above, over the object's properties read by PropiedadesMemoria.
bool booMAO_MEM(const ZJ05_GESOBJ::clsgestorObjetos& p_objGestor, const Plataforma::Coleccion& p_colMAO,
                Plataforma::Coleccion& p_colValores, const QString& p_strObjeto,
                const std::vector<PropiedadMemoria>& p_propiedades);
bool booExisteValorMAO(const QString& p_strObjeto, const QString& p_strPropiedad, const Plataforma::Coleccion& p_colMAO);
// For data type "IMPORTE" (any case) the text with a "." before its last two characters; any
// other type, or a text too short (after a box), unchanged.
QString strConvertirValorFIC(const QString& p_strTipoDato, const QString& p_strTexto);
// The whole-number texts (empty for 0) of the box-numbered properties, keyed "K_" + box. With
// p_booEnCentimos the amounts are counted in hundredths, for a record whose amounts were already
// turned into currency units (the summary's totals), so that no cent is rounded away.
bool booObtenerImportesEspeciales(const ZJ05_GESOBJ::clsgestorObjetos& p_objGestor,
                                  const Plataforma::Coleccion& p_colValores, const QString& p_strObjeto,
                                  Plataforma::Coleccion& p_colSalida, bool p_booEnCentimos = false);
bool booObtenerImportesEspeciales(const ZJ05_GESOBJ::clsgestorObjetos& p_objGestor,
                                  const Plataforma::Coleccion& p_colValores, const QString& p_strObjeto,
                                  Plataforma::Coleccion& p_colSalida,
                                  const std::vector<PropiedadMemoria>& p_propiedades,
                                  bool p_booEnCentimos = false);
// The one-line address of the diskette labels, at most 23 characters: the submitter's, or the
// first declaration's withholder's.
QString strCalcularDireccionEtiquetas(clsPresentacion& p_objPresentacion, bool p_booPresentador);
QString strAnadirDomicilio(const QString& p_strDireccion, const QString& p_strParte, const QString& p_strSeparador,
                           bool p_booCortar);

} // namespace FuncionesEspecialesObjetos

} // namespace ZJMZ8305
