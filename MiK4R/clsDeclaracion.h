#pragma once
// One task on a certificate's value records ("DECLARANTE", "DECK4R", "OTROS"): their creation, or
// their texts for the barcode (file texts and the box table) or for the printed page. Made for
// one call, given the managers it needs, and dropped; it keeps nothing of the certificate.
//
//   clsDeclaracion dec;
//   dec.clsGestorObjetos = &objetos; ...
//   Coleccion colValores;
//   dec.booNuevo(colValores);                 // the three records at their defaults
//   Coleccion mac;
//   dec.booObtenerMAC_IMP(colValores, mac);   // "K_" + counter, always formatted in Spanish
#include "Coleccion.h"
#include "ServiciosModuloImpresion.h"

#include "Moneda.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace ZJMK4R05 {

class clsDeclaracion {
public:
    ZJM05_GESMI::ClsGestorErrores* clsGestorErrores = nullptr;
    ZJ05_GESOBJ::clsgestorObjetos* clsGestorObjetos = nullptr;
    ZJM05_GESMI::clsGestorMensajes* clsGestorMensajes = nullptr;
    ZJM05_GESMI::clsGestorParametros* clsGestorParametros = nullptr;

    void intNumeroDeclaracionProceso(int32_t p_lngNumero) { m_lngNumeroDeclaracion = p_lngNumero; }

    // The three records, each under its name; false at the first the object manager refuses.
    bool booNuevo(Plataforma::Coleccion& p_Declaracion);
    // The file texts of the three records and, under "TABLA_PARTIDAS", the box table (no text boxes).
    bool booObtenerMAC_FIC(const Plataforma::Coleccion& p_ValoresDeclaracion,
                           Plataforma::Coleccion& p_MAC_FIC);
    bool booObtenerMAC_IMP(const Plataforma::Coleccion& p_ValoresDeclaracion,
                           Plataforma::Coleccion& p_MAC_IMP);

    // The record names, in the order every task takes them.
    static const QStringList& lstObjetos();
    // The record of the set under that name; a run-time error when it is missing.
    static std::shared_ptr<Plataforma::Coleccion> RegistroDe(const Plataforma::Coleccion& p_Valores,
                                                             const QString& p_strObjeto);

    // The checks of a loaded certificate: the persons, then the certificate record (its model,
    // signature and amount rules). Every finding is an entry of p_colErrores; false when one of
    // them is serious or a check could not run. Writes only "IMP_FIRMA", or blanks the place and
    // date of signature.
    bool booValidar(Plataforma::Coleccion& p_colDEC_Valores, Plataforma::Coleccion& p_colErrores);
    bool booValidarObjDeclaracion(Plataforma::Coleccion& p_colDEC_Valores,
                                  Plataforma::Coleccion& p_colErrores);
    // One "095" per empty mandatory property of the record, in definition order.
    bool booValidarDatosObligatorios(const Plataforma::Coleccion& p_Objeto,
                                     Plataforma::Coleccion& p_colErrores, const QString& p_strObjeto,
                                     const QString& p_strReferencia);

private:
    friend class ClsDeclaracionPrueba;

    bool booAgregarObjeto(const QString& p_strObjeto, Plataforma::Coleccion& p_Declaracion);

    bool booValidarDeclarante(const Plataforma::Coleccion& p_colDEC_Valores,
                              Plataforma::Coleccion& p_colErrores);
    bool booValidarNIFDeclarante(const Plataforma::Coleccion& p_colDEC_Valores,
                                 Plataforma::Coleccion& p_colErrores);
    bool booValidarNIFRetenedor(const Plataforma::Coleccion& p_colDEC_Valores,
                                Plataforma::Coleccion& p_colErrores);
    bool booValidarNIFRepresentante(const Plataforma::Coleccion& p_colDEC_Valores,
                                    Plataforma::Coleccion& p_colErrores);
    bool booValidarModelo(const Plataforma::Coleccion& p_colDEC_Valores, Plataforma::Coleccion& p_colErrores);
    bool booValidarFirma(Plataforma::Coleccion& p_colDEC_Valores, Plataforma::Coleccion& p_colErrores);
    bool booValidarImportes(const Plataforma::Coleccion& p_colDEC_Valores,
                            Plataforma::Coleccion& p_colErrores);
    bool booValidarNegativos(const Plataforma::Coleccion& p_colDEC_Valores,
                             Plataforma::Coleccion& p_colErrores);
    // Position n - 1 holds box n (1 to 45); the years of boxes 28 and 31 as whole amounts.
    bool booObtenerValoresPartidas(std::vector<Plataforma::Moneda>& p_colValoresPartidas,
                                   const Plataforma::Coleccion& p_colDEC_Valores);

    // The name rule of a natural person: false (with "012" or "013") for too few words.
    bool booValidarNombre(const QString& p_strNombre, bool p_booExtranjero, const QString& p_strReferencia,
                          Plataforma::Coleccion& p_colErrores);
    QString strTexto(const QString& p_strCodigo, const QString& p_strTipo) const;
    void Anotar(const QString& p_strCodigo, const QString& p_strTipo, const QString& p_strDescripcion,
                const QString& p_strReferencia, Plataforma::Coleccion& p_colErrores);
    QString strLeer(const Plataforma::Coleccion& p_colDEC_Valores, const QString& p_strObjeto,
                    const QString& p_strPropiedad) const;

    int32_t m_lngNumeroDeclaracion = 0;
};

} // namespace ZJMK4R05
