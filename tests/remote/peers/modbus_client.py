"""A Modbus TCP client (pymodbus) run against the instrument's server.

usage: modbus_client.py PORT CHECK...
Each check prints one line:
  floats:ADDR:N     N input-register floats from ADDR, high word first (repr)
  registers:ADDR:N  N input registers as hexadecimal words
  inputs:ADDR:N     N discrete inputs as 0/1
  fc3 / fc6 / fc1   holding register read / register write / coil read
  fc4:ADDR:N / fc2:ADDR:N  a read whose answer may be an exception
  reconnect         closes and opens a new connection
  poll:ADDR:N:SECONDS  prints "polling", then reads N input registers from
                    ADDR on this connection without a pause for SECONDS and
                    prints "polled K errors E" (answers, failed requests)
An exception answer prints "exception N".
"""
import struct
import sys
import time

from pymodbus.client import ModbusTcpClient


def answer(response, render):
    if response.isError():
        return "exception %d" % response.exception_code
    return render(response)


def main():
    port = int(sys.argv[1])
    client = ModbusTcpClient("127.0.0.1", port=port, timeout=5)
    if not client.connect():
        print("no connection")
        return
    for check in sys.argv[2:]:
        kind, *args = check.split(":")
        a = [int(x) for x in args]
        if kind == "floats":
            r = client.read_input_registers(a[0], 2 * a[1], slave=1)
            print(answer(r, lambda r: " ".join(
                repr(struct.unpack(">f", struct.pack(">HH", r.registers[2 * i], r.registers[2 * i + 1]))[0])
                for i in range(a[1]))))
        elif kind in ("registers", "fc4"):
            r = client.read_input_registers(a[0], a[1], slave=1)
            print(answer(r, lambda r: " ".join("%04X" % v for v in r.registers)))
        elif kind in ("inputs", "fc2"):
            r = client.read_discrete_inputs(a[0], a[1], slave=1)
            print(answer(r, lambda r: "".join("1" if b else "0" for b in r.bits[: a[1]])))
        elif kind == "fc3":
            print(answer(client.read_holding_registers(8, 2, slave=1), lambda r: "registers"))
        elif kind == "fc6":
            print(answer(client.write_register(8, 1, slave=1), lambda r: "written"))
        elif kind == "fc1":
            print(answer(client.read_coils(8, 2, slave=1), lambda r: "coils"))
        elif kind == "poll":
            print("polling", flush=True)
            polled = errors = 0
            end = time.monotonic() + a[2]
            while time.monotonic() < end:
                r = client.read_input_registers(a[0], a[1], slave=1)
                if r.isError():
                    errors += 1
                else:
                    polled += 1
            print("polled %d errors %d" % (polled, errors))
        elif kind == "reconnect":
            client.close()
            client = ModbusTcpClient("127.0.0.1", port=port, timeout=5)
            print("reconnected" if client.connect() else "no connection")
    client.close()


main()
