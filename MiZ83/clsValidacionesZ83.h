#pragma once
// The re-validation of a run's records: every value of the data file checked again against the
// form's rules before anything is printed or written. The submission object owns the one instance
// of a run and sets objPresentacion to itself; the record classes set strReferencia and call the
// rules. Each rule adds one print error record per violation to the caller's error collection and
// answers true when it found nothing wrong; no rule stops the next one.
//
//   objValidaciones.strReferencia = strRef;
//   bool ok = objValidaciones.booValidarDatosObligatorios(colValor, colErrores, "PERCEPTOR", "2");
#include "Coleccion.h"

#include <QString>
#include <cstdint>

namespace ZJMZ8305 {

class clsPresentacion;

class clsValidacionesZ83 {
public:
    QString strReferencia;
    clsPresentacion* objPresentacion = nullptr;

    // p_colValor: the values of one object; p_colDatos: one entry per object name (the MAO
    // collection of a recipient line, the value collection of a submitter or withholder).
    bool booValidarDatosObligatorios(const Plataforma::Coleccion& p_colValor, Plataforma::Coleccion& p_colErrores,
                                     const QString& p_strObjeto, const QString& p_strTipoRegistro);
    bool booValidarModeloEjercicio(int32_t p_lngEjercicio, const Plataforma::Coleccion& p_colDatos,
                                   Plataforma::Coleccion& p_colErrores, const QString& p_strObjeto,
                                   const QString& p_strTipoRegistro);
    bool booValidarDatosPerceptor(Plataforma::Coleccion& p_colDatos, Plataforma::Coleccion& p_colErrores,
                                  const QString& p_strTipoRegistro);
    bool booValidarTopesImportes(const QString& p_strObjeto, const Plataforma::Coleccion& p_colMAO,
                                 const QString& p_strTipoRegistro, Plataforma::Coleccion& p_colErrores);
    bool booValidar_CodigoProvincia(Plataforma::Coleccion& p_colDatos, Plataforma::Coleccion& p_colErrores,
                                    const QString& p_strObjeto, const QString& p_strTipoRegistro);
    bool booValidarSubclaves(Plataforma::Coleccion& p_colDatos, Plataforma::Coleccion& p_colErrores);
    bool booValidarDiscapacidad(Plataforma::Coleccion& p_colDatos, Plataforma::Coleccion& p_colErrores);
    bool booValidarClavePercepcion(Plataforma::Coleccion& p_colDatos, Plataforma::Coleccion& p_colErrores);
    // May write EJER_DEVEN back (2005 becomes 0).
    bool booValidarEjDevengo(Plataforma::Coleccion& p_colDatos, Plataforma::Coleccion& p_colErrores);
    // Applies the signs and divides the amounts by 100 in the collection.
    bool booValidar_Importes(Plataforma::Coleccion& p_colDatos, Plataforma::Coleccion& p_colErrores);
    bool booValidarDatosDeclarante(Plataforma::Coleccion& p_colDatos, Plataforma::Coleccion& p_colErrores);
    bool booValidarDatosDeclaracion(Plataforma::Coleccion& p_colDatos, Plataforma::Coleccion& p_colErrores);
    bool booValidarImportesDeclarante(Plataforma::Coleccion& p_colDatos, Plataforma::Coleccion& p_colErrores);
    bool booValidarDatosAuxiliares(Plataforma::Coleccion& p_colDatos, Plataforma::Coleccion& p_colErrores);
    bool booValidarTelefono(const QString& p_strObjeto, Plataforma::Coleccion& p_colDatos,
                            Plataforma::Coleccion& p_colErrores);
    bool booValidarDatosPresentador(Plataforma::Coleccion& p_colDatos, Plataforma::Coleccion& p_colErrores);
};

} // namespace ZJMZ8305
