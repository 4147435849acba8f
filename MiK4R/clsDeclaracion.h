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

#include <QString>
#include <cstdint>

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

private:
    bool booAgregarObjeto(const QString& p_strObjeto, Plataforma::Coleccion& p_Declaracion);

    int32_t m_lngNumeroDeclaracion = 0;
};

} // namespace ZJMK4R05
