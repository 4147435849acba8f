#pragma once
// The fields of one record of a submission file in a grid: for each field of the record's
// format its description, the length of its text and its text (both blank for a field whose
// viewer type says "OCULTO"), with the record's length, the sum of its fields' lengths, above.
// Opened modally by the viewer window for the selected record; closed by its title bar.
#include "Coleccion.h"

#include <QDialog>
#include <QString>

class QLabel;

namespace ZJ05_GESPAN {
class ctrlGridFlex;
}

namespace ZJ05_VISOR {

class clsVisor;

class F_DatoFormat : public QDialog {
public:
    explicit F_DatoFormat(QWidget* parent = nullptr);

    // Set before the window is shown.
    clsVisor* objVisor() const { return m_objVisor; }
    void objVisor(clsVisor* v) { m_objVisor = v; }
    // Added to the caption.
    const QString& strNombre() const { return m_strNombre; }
    void strNombre(const QString& v) { m_strNombre = v; }
    // The record line whose fields are shown.
    const QString& strRegistro() const { return m_strRegistro; }
    void strRegistro(const QString& v) { m_strRegistro = v; }

    QLabel& lblLongitud() const { return *m_lblLongitud; }
    ZJ05_GESPAN::ctrlGridFlex& GridValorCampo() const { return *m_Grid; }

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void Cargar();
    void AnchoParaLosValores();
    void CargarGridValorCampo(const Plataforma::Coleccion& p_Valores, const Plataforma::Coleccion& p_Formato);
    void LimpiarGrid();
    void ConfigurarColumna(int32_t lngColumna, int32_t lngAncho, int16_t intAlineacion,
                           const QString& strTitulo);

    clsVisor* m_objVisor = nullptr;
    QString m_strNombre;
    QString m_strRegistro;
    bool m_booCargado = false;
    // Pixels kept right of and below the grid.
    int m_intMargenDerecho = 0;
    int m_intMargenInferior = 0;

    QLabel* m_lblLongitud;
    ZJ05_GESPAN::ctrlGridFlex* m_Grid;
};

} // namespace ZJ05_VISOR
