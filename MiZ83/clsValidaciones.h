#pragma once
// The re-validation of a run's records; it reaches the run's services through its submission
// object.
namespace ZJMZ8305 {

class clsPresentacion;

class clsValidaciones {
public:
    clsPresentacion* objPresentacion = nullptr;
};

} // namespace ZJMZ8305
